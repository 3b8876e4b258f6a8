/*
 * Steps an object toward a set point once per frame and deletes it after arrival. Rocket_GO_GO
 * arms the flight, update advances it, and the delayed "remove_self" reaches its method by name
 * through the ops table.
 */
#include "economy/rocket_animation.h"

#include "economy/live_object.h"

namespace game {

void rocket_animation::Rocket_GO_GO(eng::Vec3 v_p1) {
  traget_pos = v_p1;
  ismove = true;
}

void rocket_animation::update() {
  if (!ismove) return;
  if (word_cell && !live_object(scene(), word_cell)) {
    ismove = false;
    scene().remove(object_id());
    return;
  }
  scene().request_frame();
  eng::Vec3 here = object().position();
  if (eng::distance(here, traget_pos) <= kFlightArrived) {
    // Cleared on arrival so that later frames do not schedule the removal again.
    ismove = false;
    object().set_name("0000");
    invoke("remove_self", kFlightRemoveAfter);
    return;
  }
  object().set_position(eng::move_towards(here, traget_pos, kStep));
}

void rocket_animation::remove_self() { scene().remove(object_id()); }

eng::OpTable rocket_animation::ops() const {
  static const eng::OpEntry t[] = {eng::op<&rocket_animation::remove_self>("remove_self")};
  return t;
}

}  // namespace game
