#pragma once
// A key-value storage area (the browser's local storage) as a map, with the refusals a browser
// can give, for tests of what keeps its data there.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/prefs/storage_prefs.h"

namespace eng {

class FakeArea : public StorageArea {
 public:
  std::map<std::string, std::string> values;
  bool usable = true;
  bool refuse_writes = false;  // QuotaExceededError on every set and copy
  std::size_t quota = SIZE_MAX;  // bytes of keys and values the area holds at most

  bool available(std::string& error) override {
    if (!usable) error = "SecurityError: storage is disabled";
    return usable;
  }
  bool get(const std::string& key, std::string& out) override {
    auto it = values.find(key);
    if (it == values.end()) return false;
    out = it->second;
    return true;
  }
  bool contains(const std::string& key) override { return values.count(key) != 0; }
  bool set(const std::string& key, std::string_view bytes, std::string& error) override {
    std::size_t after = key.size() + bytes.size();
    for (const auto& [k, v] : values)
      if (k != key) after += k.size() + v.size();
    if (refuse_writes || after > quota) {
      error = "QuotaExceededError: the quota has been exceeded";
      return false;
    }
    values[key] = std::string(bytes);
    return true;
  }
  bool copy(const std::string& from, const std::string& to, std::string& error) override {
    std::string v;
    if (!get(from, v)) return false;
    return set(to, v, error);
  }
  void remove(const std::string& key) override { values.erase(key); }
};

}  // namespace eng
