/*
 * Each value change reaches the map before its key's watchers hear of it, so a watcher that reads
 * the store sees the new value. Save results become a failing state that logs only when it
 * changes.
 */
#include <utility>
#include <vector>

#include "platform/prefs/pref_store.h"

namespace eng {

void MemoryPrefs::set(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), value);
  else if (it->second == value)
    return;
  else
    it->second = value;
  watchers_.announce(key, value);
}

void MemoryPrefs::erase_all() {
  // Keys are copied out first: a watcher may call set(), which must not alter the map while it is
  // being walked.
  std::vector<std::string> changed;
  for (const auto& [key, value] : values_)
    if (value != 0) changed.push_back(key);
  values_.clear();
  for (const auto& key : changed) watchers_.announce(key, 0);
}

bool SavedPrefs::save_succeeded() {
  ++saves_;
  if (failing_) log_.line("prefs: saves to " + where_ + " work again (" + std::to_string(failed_saves_) + " failed before)");
  failing_ = false;
  failed_saves_ = 0;
  return true;
}

bool SavedPrefs::save_failed(const std::string& why) {
  if (!failing_) log_.line("prefs: " + why + "; the values are kept in memory and saved again later");
  failing_ = true;
  ++failed_saves_;
  return false;
}

}  // namespace eng
