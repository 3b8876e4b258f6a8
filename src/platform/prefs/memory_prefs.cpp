/*
 * Overwrites a stored value in place, building a key string only when new.
 */
#include "platform/prefs/pref_store.h"

namespace eng {

void MemoryPrefs::set(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), value);
  else
    it->second = value;
}

}  // namespace eng
