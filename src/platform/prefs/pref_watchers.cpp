#include "platform/prefs/pref_watchers.h"

#include <algorithm>

namespace eng {

PrefWatchId PrefWatchers::watch(std::string_view key, Callback callback) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[index];
  s.key = std::string(key);
  s.callback = std::move(callback);
  s.live = true;
  ++live_;
  auto it = by_key_.find(key);
  if (it == by_key_.end()) it = by_key_.emplace(std::string(key), std::vector<uint32_t>{}).first;
  it->second.push_back(index);
  return {index, s.generation};
}

void PrefWatchers::unwatch(PrefWatchId id) {
  if (!id || id.index >= slots_.size()) return;
  Slot& s = slots_[id.index];
  if (!s.live || s.generation != id.generation) return;
  if (auto it = by_key_.find(s.key); it != by_key_.end()) {
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), id.index), list.end());
    if (list.empty()) by_key_.erase(it);
  }
  s.live = false;
  ++s.generation;
  s.key.clear();
  s.callback = nullptr;  // announce() holds its own copy of a callback that is running
  free_.push_back(id.index);
  --live_;
}

void PrefWatchers::announce(std::string_view key, int32_t value) {
  auto it = by_key_.find(key);
  if (it == by_key_.end()) return;
  // A copy of the handles: watchers may watch or unwatch while they are told.
  std::vector<PrefWatchId> told;
  told.reserve(it->second.size());
  for (uint32_t i : it->second) told.push_back({i, slots_[i].generation});
  for (PrefWatchId id : told) {
    const Slot& s = slots_[id.index];
    if (!s.live || s.generation != id.generation) continue;
    Callback callback = s.callback;  // kept alive while it runs, whatever it unwatches
    if (!callback(key, value)) unwatch(id);
  }
}

}  // namespace eng
