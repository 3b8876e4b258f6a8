/*
 * Glides a piece to its target, one step a frame. active_move() stores the target and raises
 * `ismove`; update() then looks the target up afresh each frame, so a moving target is followed
 * until arrival or its removal ends the glide.
 */
#include "economy/move_tiles.h"

#include "economy/live_object.h"

namespace game {

void move_tiles::start() { v = {0, 0, R_z}; }

void move_tiles::active_move(eng::ObjectId G) {
  pos_to_move = G;
  ismove = true;
}

void move_tiles::active_move_str(std::string str) { active_move(scene().find(str)); }

void move_tiles::update() {
  if (!ismove) return;
  eng::GameObject* target = live_object(scene(), pos_to_move);
  if (!target) {
    // The target was removed: nothing left to glide to, and nothing may touch it.
    ismove = false;
    set_enabled(false);
    scene().remove(object_id());
    return;
  }
  scene().request_frame();
  eng::Vec3 here = object().position();
  eng::Vec3 there = target->position();
  // Tested before the step, so arrival is noticed one update after the last move: from 0.25 away
  // the piece moves 0.1, 0.1, 0.05, and the fourth update stops it.
  if (eng::distance(here, there) <= kFlightArrived) {
    ismove = false;
    object().set_name("0000");
    set_enabled(false);
    if (destroy_Object) invoke("remove_self", kFlightRemoveAfter);
    return;
  }
  object().set_position(eng::move_towards(here, there, kStep));
}

void move_tiles::remove_self() { scene().remove(object_id()); }

eng::OpTable move_tiles::ops() const {
  static const eng::OpEntry t[] = {
      eng::op<&move_tiles::active_move_str>("active_move_str"),
      eng::op<&move_tiles::remove_self>("remove_self"),
  };
  return t;
}

}  // namespace game
