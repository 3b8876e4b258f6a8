#pragma once
// The dice group: three dice spin about the group's centre, ever faster, and leave one by one
// (at `angle` 100, 200 and 300) to glide to the three cells the dice reveal, each cell starting
// its reveal as its die leaves; the group is removed when `angle` passes `angle_max`.
// From `angle` 0 the dice leave on steps 101, 201 and 301 and the group goes on step 362.
#include <array>

#include "economy/power_group.h"
#include "platform/scene/component.h"

namespace game {

class throwing_dice : public eng::ComponentOf<throwing_dice>, public power_group {
 public:
  std::array<eng::ObjectId, 3> dices;         // the dice: children of the group, with move_tiles
  std::array<eng::ObjectId, 3> target_dices;  // die i flies to cell i (set by active_dices)
  eng::ObjectId dices_parent;                 // "Canvas", found on start-up

  /// The spin, one step each `waitTime` seconds, for the caller to start with start_routine().
  eng::RoutineFn start_rotate_random_rock_(float waitTime);
  /// Starts the spin with a step of 0.01 s.
  void start_rotate_random_rock();

  void start() override { take_place(object(), dices_parent); }
  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;

 private:
  void launch_die(std::size_t i);
};

}  // namespace game
