/*
 * Runs the dice group's spin as a routine in which each step first tests for the end, then turns
 * the group, launches the die whose angle has come and advances `angle`, so `target_dices` has to
 * be filled before the first step.
 */
#include "economy/throwing_dice.h"

namespace game {

namespace {
constexpr float kLaunchEvery = 100;  // degrees of `angle` between two dice
}  // namespace

eng::RoutineFn throwing_dice::start_rotate_random_rock_(float waitTime) {
  return spin_routine(*this, [this, waitTime]() -> eng::Wait {
    eng::Scene& s = scene();
    // The board went under the flight: the dice still here go with the group.
    bool board_gone = false;
    for (eng::ObjectId cell : target_dices) board_gone = board_gone || power_flight::gone(s, cell);
    if (angle > angle_max || board_gone) {
      color_is_hide = false;
      angle = 0;
      a_color = 1;
      s.remove(object_id());
      return eng::Wait::done();
    }
    turn(object());
    // `angle` grows by exactly 1 a step, so comparing floats for equality is exact here: die 0
    // leaves at 100, die 1 at 200, die 2 at 300. A fractional step could jump over these values
    // and leave dice behind.
    for (std::size_t i = 0; i < dices.size(); ++i)
      if (angle == kLaunchEvery * static_cast<float>(i + 1)) launch_die(i);
    angle += 1;
    return eng::Wait::for_seconds(waitTime);
  });
}

void throwing_dice::start_rotate_random_rock() { start_routine(start_rotate_random_rock_(power_flight::kStepWait)); }

void throwing_dice::launch_die(std::size_t i) {
  eng::Scene& s = scene();
  power_flight::launch(s, dices[i], dices_parent, target_dices[i]);
  power_flight::reveal(s, target_dices[i]);
}

eng::OpTable throwing_dice::ops() const {
  static const eng::OpEntry t[] = {
      eng::op<&throwing_dice::start_rotate_random_rock>("start_rotate_random_rock"),
  };
  return t;
}

void throwing_dice::remap_refs(const eng::RefRemap& remap) {
  for (eng::ObjectId& id : dices) id = remap(id);
  for (eng::ObjectId& id : target_dices) id = remap(id);
  dices_parent = remap(dices_parent);
}

}  // namespace game
