#pragma once
// What a fire flight offers to the cell the player taps while it waits for its target: the cell
// sets the flight's target, then tells it to shoot. The fire flight's component implements it.
#include "platform/scene/component.h"

namespace game {

class fire_pick : public eng::Component {
 public:
  /// Sets the cell the flight's dots fly to (`target_fire`).
  virtual void set_target_fire(eng::ObjectId cell) = 0;
  /// Lets the flight send its dots on its next step (`shoot_fire` = true).
  virtual void set_shoot_fire() = 0;
};

}  // namespace game
