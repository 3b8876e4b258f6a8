#pragma once
// The fire group, named "fire_" while it waits: three dots spin about the group's centre, ever
// faster and without end, until the player taps a board cell. The tap (animation_cell's cell
// pick) sets `target_fire` and `shoot_fire`; the next step sends the three dots to that cell,
// starts its reveal and removes the group, so a later tap no longer finds a fire.
#include <array>

#include "board/fire_pick.h"
#include "economy/power_group.h"
#include "platform/scene/component.h"

namespace game {

class Fire_animation : public eng::ComponentOf<Fire_animation, fire_pick>, public power_group {
 public:
  std::array<eng::ObjectId, 3> fire_dots;  // the dots: children of the group, with move_tiles
  eng::ObjectId target_fire;               // the cell the dots fly to (set by the cell pick)
  eng::ObjectId dices_parent;              // "Canvas", found on start-up
  bool shoot_fire = false;                 // set by the cell pick: the dots leave at the next step

  /// The spin, one step each `waitTime` seconds, for the caller to start with start_routine().
  eng::RoutineFn start_rotate_random_rock_(float waitTime);
  /// Starts the spin with a step of 0.01 s.
  void start_rotate_random_rock();

  void set_target_fire(eng::ObjectId cell) override { target_fire = cell; }
  void set_shoot_fire() override { shoot_fire = true; }

  void start() override { take_place(object(), dices_parent); }
  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;
};

}  // namespace game
