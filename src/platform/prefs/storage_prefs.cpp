/*
 * Keeps a whole preference store as a single value in a storage area. open() decodes that value,
 * or copies a damaged one aside and starts from its salvaged records; when the area or the copy
 * fails, it returns a memory-only store instead. save() encodes all entries again and replaces the
 * value.
 */
#include "platform/prefs/storage_prefs.h"

#include <memory>

namespace eng {

FilePrefs::Opened StoragePrefs::open(StorageArea& area, const std::string& key, Log& log, FilePrefs::Clock clock) {
  std::string error;
  if (!area.available(error)) {
    log.line("prefs: the browser's storage cannot be used (" + error + "); " + FilePrefs::kMemoryOnly);
    return FilePrefs::memory_only({});
  }
  FilePrefs::Opened result;
  std::unique_ptr<StoragePrefs> store(new StoragePrefs(area, key, log));
  std::string bytes;
  if (area.get(key, bytes)) {
    FilePrefs::Decoded d = FilePrefs::decode(bytes);
    if (d.ok) {
      store->values_ = std::move(d.entries);
    } else {
      // Without a clock the stamp is that of second 0, 19700101T000000Z.
      const std::string base = key + ".corrupt-" + FilePrefs::utc_stamp(clock ? clock() : 0);
      std::string aside = FilePrefs::aside_name(base, [&area](const std::string& name) { return area.contains(name); });
      // Reported when aside_name() finds no free name, since copy() is then not called to give a
      // reason.
      error = "every name is taken";
      if (!aside.empty() && !area.copy(key, aside, error)) aside.clear();
      FilePrefs::Salvaged salvaged = FilePrefs::salvage(bytes);
      if (aside.empty()) {
        log.line("prefs: the stored value " + key + " does not load (" + d.reason + ") and cannot be kept aside (" +
                 error + "); it is left untouched and " + FilePrefs::kMemoryOnly);
        return FilePrefs::memory_only(salvaged.entries);
      }
      // Removed only after the copy succeeded, so the damaged bytes remain under one name or the
      // other.
      area.remove(key);
      log.line("prefs: the stored value " + key + " does not load (" + d.reason + "); kept it as " + aside +
               FilePrefs::salvage_note(salvaged));
      store->values_ = std::move(salvaged.entries);
      result.kept_aside = std::move(aside);
    }
  }
  result.store = std::move(store);
  return result;
}

bool StoragePrefs::save() {
  std::string error;
  if (!area_.set(key_, FilePrefs::encode(values_), error)) {
    log_.line("prefs: cannot save " + key_ + " in the browser's storage (" + error + "); the values are kept in memory");
    return false;
  }
  ++saves_;
  return true;
}

}  // namespace eng
