#include "platform/prefs/storage_prefs.h"

#include <memory>

namespace eng {

namespace {

constexpr int kMaxAsideCopies = 1000;
const char* const kMemoryOnly = "preferences are kept in memory only this session";

FilePrefs::Opened in_memory(const FilePrefs::Entries& entries) {
  FilePrefs::Opened r;
  auto m = std::make_unique<MemoryPrefs>();
  for (const auto& [k, v] : entries) m->set(k, v);
  r.store = std::move(m);
  r.in_memory = true;
  return r;
}

}  // namespace

FilePrefs::Opened StoragePrefs::open(StorageArea& area, const std::string& key, Log& log, FilePrefs::Clock clock) {
  std::string error;
  if (!area.available(error)) {
    log.line("prefs: the browser's storage cannot be used (" + error + "); " + kMemoryOnly);
    return in_memory({});
  }
  FilePrefs::Opened result;
  std::unique_ptr<StoragePrefs> store(new StoragePrefs(area, key, log));
  std::string bytes;
  if (area.get(key, bytes)) {
    FilePrefs::Decoded d = FilePrefs::decode(bytes);
    if (d.ok) {
      store->values_ = std::move(d.entries);
    } else {
      const std::string base = key + ".corrupt-" + FilePrefs::utc_stamp(clock ? clock() : 0);
      std::string aside;
      error = "every name is taken";
      for (int n = 0; n < kMaxAsideCopies; ++n) {
        std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
        if (area.contains(candidate)) continue;
        if (area.copy(key, candidate, error)) aside = std::move(candidate);
        break;
      }
      if (aside.empty()) {
        log.line("prefs: the stored value " + key + " does not load (" + d.reason + ") and cannot be kept aside (" +
                 error + "); it is left untouched and " + kMemoryOnly);
        return in_memory({});
      }
      area.remove(key);
      log.line("prefs: the stored value " + key + " does not load (" + d.reason + "); kept it as " + aside +
               " and started with empty preferences");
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
