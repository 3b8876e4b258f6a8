// GUI_Manager's paid spin of the prize wheel, and the prize that a spin's charge holds in the
// preference store until it is given.
//
// The charge and the prize are one transaction: the prize is drawn before the coins are taken and
// stored as "wheel_pending" (prize + 1) in the same save as the charge; the save that gives the
// prize clears it. A game stopped in between gives the pending prize at its next start-up, so
// every charge is followed by exactly one prize.
#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "sound/audio_manager.h"
#include "wheel/wheel_spin.h"

namespace game {

void GUI_Manager::spin_wheel() {
  if (Audio_Manager* a = audio()) a->Play_random_btn();
  wheel_spin* wheel = scene().component<wheel_spin>(_Wheel);
  ENG_CHECK_RET(wheel, );
  // A spin still turning keeps its one charge and its one prize.
  if (wheel->spinning()) return;
  if (!check_coins(wheel_spin::kSpinPrice)) {
    show_info(0);
    log().line("need more coins");
    return;
  }
  if (!wheel->start_spin(wheel_spin::kSpinWait)) return;
  scene().prefs().set(keys::wheel_pending, wheel_prize::pending_value(wheel->index_spin()));
  SUB_coins(wheel_spin::kSpinPrice);  // saves the charge and the pending prize together
  Update_Display_coins();
}

void GUI_Manager::give_wheel_prize(int32_t index) {
  // Cleared before the award, whose save then holds both.
  scene().prefs().set(keys::wheel_pending, wheel_prize::kNoPending);
  buy_power_from_wheel(index);
}

void GUI_Manager::give_pending_wheel_prize() {
  eng::PrefStore& prefs = scene().prefs();
  const int32_t pending = read_stored(prefs, keys::wheel_pending);
  const wheel_prize::Pending kind = wheel_prize::pending_kind(pending);
  if (kind == wheel_prize::Pending::None) return;
  if (kind == wheel_prize::Pending::Damaged) {
    log().line("wheel: pending prize " + std::to_string(pending) + " is not a prize; dropped");
    prefs.set(keys::wheel_pending, wheel_prize::kNoPending);
    prefs.save();
    return;
  }
  const int32_t prize = wheel_prize::pending_prize(pending);
  log().line("wheel: prize " + std::to_string(prize) + " of an unfinished spin given");
  give_wheel_prize(prize);
}

}  // namespace game
