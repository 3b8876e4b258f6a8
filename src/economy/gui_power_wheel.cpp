// GUI_Manager's award of the prize wheel's result: 20 coins through the wallet, or one more use of
// a power in its stock, shown on the power's button.
#include "flow/gui_manager.h"
#include "platform/core/log.h"
#include "wheel/wheel_spin.h"

namespace game {

namespace {
constexpr int32_t kPowerPrizes = wheel_spin::kPrizes - 1;  // results 1 to 4: powers 0 to 3
}  // namespace

void GUI_Manager::buy_power_from_wheel(int32_t index) {
  if (index == 0) {
    add_coins(wheel_spin::kCoinPrize);
    Update_Display_coins();
    return;
  }
  ENG_CHECK_RET(index >= 1 && index <= kPowerPrizes, );
  const int32_t power = index - 1;
  const std::string name = Get_power_name(power);
  log().line(name + "********************" + std::to_string(power));
  update_power(name, power);
}

}  // namespace game
