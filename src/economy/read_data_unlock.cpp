// read_Data's unlock message: loading the level that unlocks a power shows that power's message.
#include "board/read_data.h"
#include "flow/gui_manager.h"
#include "platform/scene/scene.h"

namespace game {

void read_Data::Check_unlocked_power(int32_t index) {
  int32_t message = -1;  // power index + 1
  switch (index) {
    case 5: message = 4; break;   // hint
    case 10: message = 2; break;  // fire
    case 15: message = 1; break;  // dice
    case 20: message = 3; break;  // rocket
    default: return;
  }
  auto* gui = scene().component<game::GUI_Manager>(GUI_Manager);
  ENG_CHECK(gui);
  gui->show_info(message);
}

}  // namespace game
