#pragma once
// The look of an on/off setting's switch, on the switch: child 0 shows while its stored key is 1,
// child 1 otherwise. It watches the key, so the switch shows every change of the stored value at
// once, whoever made it (the switch's tap, the console, a start-up repair).
#include <string>

#include "platform/scene/component.h"

namespace game {

class setting_switch : public eng::ComponentOf<setting_switch> {
 public:
  std::string key;  // the stored key it shows (scene builder)

  void awake() override;
  /// Shows the look of `value` (1 on, anything else off).
  void show_value(int32_t value);
  eng::OpTable ops() const override;
};

}  // namespace game
