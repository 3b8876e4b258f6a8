#pragma once
// The hint group, named "hint_": three dots spin about the group's centre, `angle` growing by 8
// each step, and in the step where `angle` reaches 320 (the 41st from 0) all three leave for the
// hint's cell, the cell starts its reveal and the group is removed.
#include <array>

#include "economy/power_group.h"
#include "platform/scene/component.h"

namespace game {

class hint_animation : public eng::ComponentOf<hint_animation>, public power_group {
 public:
  std::array<eng::ObjectId, 3> fire_dots;  // the dots: children of the group, with move_tiles
  eng::ObjectId target_fire;               // the cell the dots fly to
  eng::ObjectId dices_parent;              // "Canvas", found on start-up
  bool shoot_fire = false;                 // not read

  /// Flies to `G`: sets `target_fire` and starts the spin with a step of 0.01 s.
  void start_rotate_random_rock(eng::ObjectId G);
  /// The spin, one step each `waitTime` seconds, for the caller to start with start_routine().
  eng::RoutineFn start_rotate_random_rock_(float waitTime);

  void start() override { take_place(object(), dices_parent); }
  void remap_refs(const eng::RefRemap& remap) override;
};

}  // namespace game
