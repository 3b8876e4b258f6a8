#include "economy/coins_count.h"

#include <algorithm>

#include "platform/core/saturate.h"
#include "platform/scene/scene.h"

namespace game {

namespace {
constexpr float kOneByOneWait = 0.01f;   // seconds; shorter than a frame, so one step a frame
constexpr float kSpeedWait = 0.0001f;
constexpr int32_t kSpeedStep = 100;

// One step of `step` towards `end`, never past it: when two routines of different steps share
// the fields (a store pack still counting when level coins arrive), the shown number still ends
// on the balance. Exact multiples of the step, the only amounts callers pass alone, are unchanged.
int32_t step_up(int32_t from, int32_t step, int32_t end) {
  return static_cast<int32_t>(std::min<int64_t>(int64_t{from} + step, end));
}
int32_t step_down(int32_t from, int32_t step, int32_t end) {
  return static_cast<int32_t>(std::max<int64_t>(int64_t{from} - step, end));
}
}  // namespace

void coins_count::start() { bind_display(); }

void coins_count::bind_display() {
  if (!coins_display) coins_display = {object_id()};
}

void coins_count::show() {
  bind_display();
  if (eng::Text* t = coins_display.get(scene())) t->set_text(str + std::to_string(count));
}

void coins_count::set_count(int32_t S_count, int32_t val_count, int32_t max) {
  Start_count = S_count;
  count_add_val = val_count;
  count = S_count;
  count_max = max;
}

void coins_count::count_UP(int32_t S_count, int32_t val_count) {
  set_count(S_count, val_count, eng::saturating_add(S_count, val_count));
  start_routine(Count_UP(kOneByOneWait));
}

void coins_count::count_DOWN(int32_t S_count, int32_t val_count) {
  set_count(S_count, val_count, eng::saturating_add(S_count, -int64_t{val_count}));
  start_routine(Count_DOWN(kOneByOneWait));
}

void coins_count::count_UP_speed(int32_t S_count, int32_t val_count) {
  set_count(S_count, val_count, eng::saturating_add(S_count, val_count));
  start_routine(Count_UP_speed(kSpeedWait));
}

// Each step tests the shared end first, so a newer count (in either direction) governs every
// routine still running on these fields.
eng::RoutineFn coins_count::Count_UP(float waitTime) {
  return [this, waitTime]() -> eng::Wait {
    if (count >= count_max) return eng::Wait::done();
    count = step_up(count, pas, count_max);
    show();
    return eng::Wait::for_seconds(waitTime);
  };
}

eng::RoutineFn coins_count::Count_DOWN(float waitTime) {
  return [this, waitTime]() -> eng::Wait {
    if (count <= count_max) return eng::Wait::done();
    count = step_down(count, pas, count_max);
    show();
    return eng::Wait::for_seconds(waitTime);
  };
}

eng::RoutineFn coins_count::Count_UP_speed(float waitTime) {
  return [this, waitTime]() -> eng::Wait {
    if (count >= count_max) return eng::Wait::done();
    count = step_up(count, kSpeedStep, count_max);
    show();
    return eng::Wait::for_seconds(waitTime);
  };
}

}  // namespace game
