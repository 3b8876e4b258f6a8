#include "scene/setting_switch.h"

#include "flow/stored_values.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace game {

void setting_switch::awake() {
  scene().watch_pref(key, object_id(), "show_value");
  show_value(read_stored(scene().prefs(), key));
}

void setting_switch::show_value(int32_t) {
  // The value read through its range, as the flow reads it (an out-of-range one shows as read).
  const bool on = read_stored(scene().prefs(), key) == 1;
  eng::GameObject& b = object();
  ENG_CHECK(b.child_count() >= 2);
  b.child_object(0)->set_active(on);
  b.child_object(1)->set_active(!on);
}

eng::OpTable setting_switch::ops() const {
  static const eng::OpEntry table[] = {eng::op<&setting_switch::show_value>("show_value")};
  return table;
}

}  // namespace game
