#include "economy/hint_animation.h"

namespace game {

namespace {
constexpr float kGrowth = 8;    // degrees added to `angle` each step
constexpr float kLeaveAt = 320;  // the dots leave in the step that finds `angle` at least this
}  // namespace

void hint_animation::start_rotate_random_rock(eng::ObjectId G) {
  target_fire = G;
  start_routine(start_rotate_random_rock_(power_flight::kStepWait));
}

eng::RoutineFn hint_animation::start_rotate_random_rock_(float waitTime) {
  return spin_routine(*this, [this, waitTime]() -> eng::Wait {
    eng::Scene& s = scene();
    if (power_flight::gone(s, target_fire)) {  // the board went under the flight
      s.remove(object_id());
      return eng::Wait::done();
    }
    turn(object());
    if (angle >= kLeaveAt) {
      power_flight::send_dots(s, fire_dots, dices_parent, target_fire, object_id());
      return eng::Wait::done();
    }
    angle += kGrowth;
    return eng::Wait::for_seconds(waitTime);
  });
}

void hint_animation::remap_refs(const eng::RefRemap& remap) {
  for (eng::ObjectId& id : fire_dots) id = remap(id);
  target_fire = remap(target_fire);
  dices_parent = remap(dices_parent);
}

}  // namespace game
