#include "platform/prefs/pref_store.h"

namespace eng {

void MemoryPrefs::set(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), value);
  else
    it->second = value;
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
