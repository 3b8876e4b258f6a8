/*
 * Keeps the whole store as one encoded value in a storage area. Opening decodes that value, or
 * salvages it and tries at once to write the salvaged records back. The damaged bytes stay in
 * memory until a write has replaced them, which may be as late as a later save(), and only then is
 * a copy tried under another key.
 */
#include "platform/prefs/storage_prefs.h"

#include <memory>

namespace eng {

namespace {

// The records a stored value holds: all of them, or those of a damaged one that still parse.
FilePrefs::Entries records_of(const std::string& bytes, FilePrefs::Decoded& decoded, FilePrefs::Salvaged& salvaged) {
  decoded = FilePrefs::decode(bytes);
  if (decoded.ok) return decoded.entries;
  salvaged = FilePrefs::salvage(bytes);
  return salvaged.entries;
}

}  // namespace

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
    FilePrefs::Decoded d;
    FilePrefs::Salvaged salvaged;
    store->values_ = records_of(bytes, d, salvaged);
    // An absent value skips all this and leaves an empty store that is not failing.
    if (!d.ok) {
      // The salvaged records replace the damaged value first: a quota too tight for a copy of
      // it must not stop every later save. The copy is kept after that, where it fits.
      std::string line = "prefs: the stored value " + key + " does not load (" + d.reason + ")";
      // Moved only after the salvage and the reason have been taken from it.
      store->damaged_ = std::move(bytes);
      store->has_damaged_ = true;
      store->copy_stamp_ = FilePrefs::utc_stamp(clock ? clock() : 0);
      if (area.set(key, FilePrefs::encode(store->values_), error)) {
        line += store->keep_damaged_copy(result.kept_aside);
      } else {
        line += "; cannot replace it yet (" + error + "), so it stays as it is until a save can";
        // Set directly because the line below already reports the failure; save_failed() then
        // stays quiet on further failures, while the first save that works is still logged.
        store->failing_ = true;
      }
      log.line(line + FilePrefs::salvage_note(salvaged));
    }
  }
  result.store = std::move(store);
  return result;
}

FilePrefs::Opened StoragePrefs::load_only(StorageArea& area, const std::string& key, Log& log) {
  std::string error, bytes;
  FilePrefs::Entries entries;
  if (area.available(error) && area.get(key, bytes)) {
    FilePrefs::Decoded d;
    FilePrefs::Salvaged salvaged;
    entries = records_of(bytes, d, salvaged);
  }
  return FilePrefs::memory_only(entries);
}

// Call it only once the main value has been replaced, as the copy competes for the same quota.
std::string StoragePrefs::keep_damaged_copy(std::string& kept_as) {
  if (!has_damaged_) return {};
  const std::string base = key_ + ".corrupt-" + copy_stamp_;
  const std::string aside = FilePrefs::aside_name(base, [this](const std::string& name) { return area_.contains(name); });
  // This text survives only when aside_name() gives no name, since set() is then not called.
  std::string error = "every name is taken";
  std::string note;
  if (!aside.empty() && area_.set(aside, damaged_, error)) {
    kept_as = aside;
    note = "; kept it as " + aside;
  } else {
    note = "; no copy kept (" + error + ")";
  }
  // Dropped even when the copy was refused, so there is one attempt and later saves don't repeat
  // it.
  damaged_.clear();
  has_damaged_ = false;
  return note;
}

bool StoragePrefs::save() {
  std::string error;
  if (!area_.set(key_, FilePrefs::encode(values_), error))
    return save_failed("cannot save " + key_ + " in the browser's storage (" + error + ")");
  // Reached when open() could not replace the damaged value. A refused copy does not make the save
  // fail, as the values are already stored.
  if (has_damaged_) {
    std::string kept_as;
    log_.line("prefs: replaced the damaged stored value " + key_ + keep_damaged_copy(kept_as));
  }
  return save_succeeded();
}

}  // namespace eng
