// GUI_Manager's award of the prize wheel's result: 20 coins through the wallet, or one more use of
// a power in its stock, shown on the power's button.
#include "flow/gui_manager.h"
#include "platform/core/log.h"
#include "wheel/wheel_prize.h"

namespace game {

void GUI_Manager::buy_power_from_wheel(int32_t index) {
  const std::optional<wheel_prize::Award> award = wheel_prize::award_of(index);
  ENG_CHECK_RET(award, );
  if (award->power < 0) {
    add_coins(award->coins);
    Update_Display_coins();
    return;
  }
  const int32_t power = award->power;
  const std::string name = Get_power_name(power);
  log().line(name + "********************" + std::to_string(power));
  update_power(name, power);
}

}  // namespace game
