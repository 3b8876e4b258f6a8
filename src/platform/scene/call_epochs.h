#pragma once
// Delayed calls by name are never cancelled. A component whose calls can outlive what they were
// made for (a board the player has left) makes them through a CallEpochs: each call is tagged
// with the epoch it was made in, the component starts a new epoch when that thing goes, and the
// operation asks on arrival whether the call falling due is still of the current epoch.
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

class Component;

class CallEpochs {
 public:
  /// Schedules operation `name` (a string literal: it is kept) of `owner` after `seconds`.
  void invoke(Component& owner, std::string_view name, float seconds);
  /// Called by operation `name` of `owner` as it runs: false when the call falling due now was
  /// made in an earlier epoch. A call not made through this object counts as current. The call
  /// is forgotten either way (and so is one that never ran because its object was inactive).
  bool take_current(const Component& owner, std::string_view name);
  /// Every call made so far becomes stale.
  void next_epoch() { ++epoch_; }

 private:
  struct Pending {
    std::string_view name;
    int64_t due_frame;
    uint64_t epoch;
  };
  std::vector<Pending> pending_;  // a handful at most: searched, not indexed
  uint64_t epoch_ = 0;
};

}  // namespace eng
