#pragma once
// Timed routines and delayed calls by name, on the game clock. Both live in one queue ordered by
// the frame they fall due and then by the order they were scheduled, so due work runs in the order
// it became due. An entry whose owner (object + component) has been removed, or whose object is
// inactive when it falls due, is dropped; a routine dropped that way never resumes.
#include <cstdint>
#include <queue>
#include <string_view>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/ops.h"
#include "platform/time/wait.h"

namespace eng {

class Scene;
class Component;

class Scheduler {
 public:
  /// Runs `fn`'s first step now; schedules the rest. `now` is the current frame number.
  RoutineId start_routine(Component& owner, RoutineFn fn, int64_t now);
  void stop_routine(RoutineId id);
  /// Schedules op `entry` of `owner` after `seconds`.
  void invoke(Component& owner, const OpEntry& entry, float seconds, int64_t now);
  /// Runs every entry due at or before `frame`, in order; entries scheduled meanwhile for a
  /// later frame wait for it.
  void run_due(Scene& scene, int64_t frame);
  /// Pending routine resumptions plus delayed calls.
  std::size_t pending() const { return live_; }
  /// The earliest frame with due work, or -1 when nothing is pending.
  int64_t next_due() const;
  void clear();

 private:
  struct Task {
    ObjectId owner;
    uint64_t serial = 0;
    RoutineFn fn;                     // routines
    const OpEntry* op = nullptr;      // delayed calls
    uint32_t generation = 0;
    bool live = false;
  };
  struct Entry {
    int64_t due;
    uint64_t seq;
    uint32_t task;
    uint32_t generation;
    bool operator>(const Entry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  uint32_t alloc_task();
  void free_task(uint32_t i);
  void push(uint32_t task, int64_t due);
  Component* resolve(Scene& scene, const Task& t) const;

  std::vector<Task> tasks_;
  std::vector<uint32_t> free_;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue_;
  uint64_t seq_ = 0;
  std::size_t live_ = 0;
};

}  // namespace eng
