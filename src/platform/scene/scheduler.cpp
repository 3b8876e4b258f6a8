/*
 * Keeps routines and delayed calls in reusable task slots, with a queue of small entries that
 * point at them by index and generation. Starting a routine or invoking an op fills a slot and
 * pushes an entry; run_due() pops the due entries, finds the owning component and calls it, and a
 * routine that waits again is pushed again. Freeing a slot raises its generation, so entries and
 * routine ids that still name it stop matching and the queue need not be searched.
 */
#include "platform/scene/scheduler.h"

#include <cmath>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace eng {

uint32_t Scheduler::alloc_task() {
  uint32_t i;
  if (!free_.empty()) {
    i = free_.back();
    free_.pop_back();
  } else {
    i = static_cast<uint32_t>(tasks_.size());
    tasks_.emplace_back();
  }
  tasks_[i].live = true;
  ++live_;
  return i;
}

void Scheduler::free_task(uint32_t i) {
  Task& t = tasks_[i];
  if (!t.live) return;
  t.live = false;
  t.fn = nullptr;
  t.op = nullptr;
  ++t.generation;
  free_.push_back(i);
  --live_;
}

void Scheduler::push(uint32_t task, int64_t due) { queue_.push({due, seq_++, task, tasks_[task].generation}); }

RoutineId Scheduler::start_routine(Component& owner, RoutineFn fn, int64_t now) {
  // The first step runs before a slot is taken, so a routine that finishes at once uses none and
  // returns an empty id.
  Wait w = fn();
  if (w.kind == Wait::Kind::Done) return {};
  uint32_t i = alloc_task();
  Task& t = tasks_[i];
  t.owner = owner.object_id();
  t.serial = owner.serial();
  t.fn = std::move(fn);
  push(i, now + (w.kind == Wait::Kind::NextFrame ? 1 : wait_frames(w.seconds)));
  return {i, t.generation};
}

void Scheduler::stop_routine(RoutineId id) {
  if (id.is_null() || id.index >= tasks_.size()) return;
  if (tasks_[id.index].generation != id.generation) return;
  free_task(id.index);
}

void Scheduler::invoke(Component& owner, const OpEntry& entry, float seconds, int64_t now) {
  uint32_t i = alloc_task();
  Task& t = tasks_[i];
  t.owner = owner.object_id();
  t.serial = owner.serial();
  t.op = &entry;
  push(i, now + wait_frames(seconds));
}

Component* Scheduler::resolve(Scene& scene, const Task& t) const {
  GameObject* o = scene.get(t.owner);
  if (!o || o->pending_removal() || !o->active_in_hierarchy()) return nullptr;
  for (auto& c : o->components())
    if (c->serial() == t.serial) return c.get();
  return nullptr;
}

void Scheduler::run_due(Scene& scene, int64_t frame) {
  while (!queue_.empty() && queue_.top().due <= frame) {
    Entry e = queue_.top();
    queue_.pop();
    if (e.task >= tasks_.size() || tasks_[e.task].generation != e.generation || !tasks_[e.task].live) continue;
    Component* c = resolve(scene, tasks_[e.task]);
    if (!c) {
      free_task(e.task);
      continue;
    }
    if (tasks_[e.task].op) {
      const OpEntry* op = tasks_[e.task].op;
      // Freed before the call, so the op may schedule itself again, even into this same slot.
      free_task(e.task);
      op->call(*c, {});
      continue;
    }
    // Move the step out while it runs: it may start routines that grow tasks_.
    RoutineFn fn = std::move(tasks_[e.task].fn);
    Wait w = fn();
    // Looked up only after the step, as a reference taken earlier would dangle if tasks_ grew. The
    // generation test also catches a slot stopped and reused within the step.
    Task& t = tasks_[e.task];
    if (t.generation != e.generation || !t.live) continue;  // stopped from inside its own step
    if (w.kind == Wait::Kind::Done) {
      free_task(e.task);
      continue;
    }
    t.fn = std::move(fn);
    // Counted from the frame being run, not the due one: due at 10, run at 12, a next-frame wait
    // resumes at 13.
    push(e.task, frame + (w.kind == Wait::Kind::NextFrame ? 1 : wait_frames(w.seconds)));
  }
}

int64_t Scheduler::next_due() const {
  // The top may be a stale entry; it is still a safe (early) wake-up time.
  return queue_.empty() ? -1 : queue_.top().due;
}

void Scheduler::clear() {
  tasks_.clear();
  free_.clear();
  queue_ = {};
  live_ = 0;
}

}  // namespace eng
