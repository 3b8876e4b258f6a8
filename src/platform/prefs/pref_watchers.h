#pragma once
// Who is told when a stored value changes: an observer list keyed by the stored key's text. The
// store announces every change it takes (whoever made it: a tap, a purchase, the console, a
// start-up repair) to the callbacks watching that key. It knows no keys of its own.
//
// A watch is held by a handle with a generation: once unwatched, its handle (and any copy of it)
// names nothing, and a slot reused by a later watch is not reached through the old handle. A
// callback that answers false is unwatched too (its subscriber is gone).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct PrefWatchId {
  uint32_t index = UINT32_MAX;
  uint32_t generation = 0;
  explicit operator bool() const { return index != UINT32_MAX; }
};

class PrefWatchers {
 public:
  /// Called with the key and its new value; false when the watcher is gone (it is then dropped).
  using Callback = std::function<bool(std::string_view key, int32_t value)>;

  PrefWatchId watch(std::string_view key, Callback callback);
  /// Ends a watch; an ended or null handle changes nothing.
  void unwatch(PrefWatchId id);
  /// Tells every watcher of `key`, in the order they watched. A watcher may change stored values
  /// (each change is announced in turn) or watch and unwatch keys while it is told.
  void announce(std::string_view key, int32_t value);
  /// Whether the watch is still held.
  bool live(PrefWatchId id) const {
    return id && id.index < slots_.size() && slots_[id.index].live && slots_[id.index].generation == id.generation;
  }
  /// Watches still held.
  std::size_t size() const { return live_; }

 private:
  struct Slot {
    std::string key;
    Callback callback;
    uint32_t generation = 1;
    bool live = false;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  std::map<std::string, std::vector<uint32_t>, std::less<>> by_key_;  // slot indexes, watch order
  std::size_t live_ = 0;
};

}  // namespace eng
