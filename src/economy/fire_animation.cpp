/*
 * Repeats one short step that turns the waiting group until a cell pick raises `shoot_fire`, then
 * hands the dots to power_flight and ends the routine.
 */
#include "economy/fire_animation.h"

namespace game {

eng::RoutineFn Fire_animation::start_rotate_random_rock_(float waitTime) {
  return spin_routine(*this, [this, waitTime]() -> eng::Wait {
    turn(object());
    if (shoot_fire) {
      power_flight::send_dots(scene(), fire_dots, dices_parent, target_fire, object_id());
      return eng::Wait::done();
    }
    // Turns add up, so steps with `angle` 0, 1, 2 and 3 leave the group at 0, 1, 3 and 6 degrees.
    angle += 1;
    return eng::Wait::for_seconds(waitTime);
  });
}

void Fire_animation::start_rotate_random_rock() { start_routine(start_rotate_random_rock_(power_flight::kStepWait)); }

eng::OpTable Fire_animation::ops() const {
  static const eng::OpEntry t[] = {
      eng::op<&Fire_animation::start_rotate_random_rock>("start_rotate_random_rock"),
  };
  return t;
}

void Fire_animation::remap_refs(const eng::RefRemap& remap) {
  for (eng::ObjectId& id : fire_dots) id = remap(id);
  target_fire = remap(target_fire);
  dices_parent = remap(dices_parent);
}

}  // namespace game
