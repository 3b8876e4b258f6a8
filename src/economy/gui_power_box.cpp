// GUI_Manager's power use and its two boxes: a tap on a power button either starts the power's
// effect and spends one use, or opens the power box with the reason it cannot (locked, no use
// left with the offer to buy one, or nothing on the board for it); and the advert offer box.
// Both boxes show and hide through the "hide" flag of their animation controller.

#include "board/read_data.h"
#include "economy/fire_animation.h"
#include "flow/gui_manager.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/animator.h"
#include "sound/audio_manager.h"

namespace game {

namespace {
constexpr float kDiceLowering = 4.0f;  // seconds the tap-blocking panel stays up after a power
constexpr float kShortLowering = 2.0f;

/// Whether the board offers power `index` something to reveal: a hidden cell for the hint, a
/// word still open for the rocket (the dice have their own test, the fire takes any cell).
bool has_something_for(const read_Data* data, int32_t index) {
  if (!data) return false;
  if (index == 3) return data->has_hidden_cell();
  if (index == 2) return data->open_word_count() > 0;
  return true;
}

const char* nothing_left_text(int32_t index) {
  return index == 2 ? "No words left to find" : "No hidden letters left";
}
}  // namespace

void GUI_Manager::Use_by_index_power(int32_t index) {
  const std::string name = Get_power_name(index);
  const int32_t v = Check_power(name, index);
  log().line(std::to_string(v));
  run_tap_panel();
  read_Data* data = level_data();
  const power_stock::Press press = power_stock::press(v);
  if (press == power_stock::Press::Locked) {
    log().line("THIS power not unlocked---->0");
    Open_power_box(index, kBoxLocked);
  } else if (press == power_stock::Press::NoneLeft) {
    log().line("power_is---->0");
    index_power_Selected = index;
    Open_power_box(index, kBoxNoStock);
  } else if (index == 0 && (!data || data->lettter_cell_pos.size() < read_Data::kDiceNeeds)) {
    log().line("need 3 letters");
    Open_power_box(0, kBoxDiceNeedsLetters);
  } else if (!has_something_for(data, index)) {
    // Refused before anything is spent: the box explains, and closing it lowers the panel.
    log().line(name + ": nothing left to reveal");
    Open_power_box(index, kBoxNothingLeft);
  } else {
    if (Audio_Manager* a = audio()) a->Play_power_btn();
    Call_power_function(index);
    player_use_power(name, index);
  }
}

void GUI_Manager::Call_power_function(int32_t index) {
  read_Data* data = level_data();
  ENG_CHECK_RET(data != nullptr, );
  switch (index) {
    case 0:
      data->active_dices();
      schedule_lowering(kDiceLowering);
      break;
    case 1:
      data->active_fire();  // the panel goes when the player picks the fire's cell
      break;
    case 2:
      data->active_rocket();
      schedule_lowering(kShortLowering);
      break;
    case 3:
      data->active_hint();
      schedule_lowering(kShortLowering);
      break;
    default: break;
  }
}

void GUI_Manager::put_back_waiting_fire() {
  eng::Scene& s = scene();
  auto* fire = s.component<Fire_animation>(s.find("fire_"));
  if (!fire || fire->shoot_fire) return;  // no fire waiting for its cell: the tap is only blocked
  s.remove(fire->object_id());
  const int32_t kFire = 1;
  update_power(Get_power_name(kFire), kFire);  // the use spent when the fire started comes back
  stop_tap_panel();
  log().line("power_fire: put back unused");
}

void GUI_Manager::schedule_lowering(float seconds) { board_calls_.invoke(*this, "stop_tap_panel", seconds); }

void GUI_Manager::lower_tap_panel_when_due() {
  if (board_calls_.take_current(*this, "stop_tap_panel")) stop_tap_panel();
}

void GUI_Manager::set_box_hidden(eng::ObjectId box, bool hidden) const {
  auto* anim = scene().component<eng::Animator>(box);
  ENG_CHECK_RET(anim != nullptr, );
  anim->set_bool("hide", hidden);
}

void GUI_Manager::Open_power_box(int32_t index_power, int32_t power_sate) {
  set_active(buy_power, true);
  set_box_hidden(buy_power, false);
  Audio_Manager* a = audio();
  if (a) a->Play_Box_FX(true);
  eng::Text* info_text = info_txt.get(scene());
  auto show_reason = [&](const std::string& text) {
    set_active(Buy_btn, false);
    set_active(info_txt.id, true);
    if (info_text) info_text->set_text(text);
  };
  switch (power_sate) {
    case kBoxDiceNeedsLetters: show_reason("this Power Need 3 Letters"); break;
    case kBoxLocked: show_reason(Get_power_info(index_power)); break;
    case kBoxNoStock:
      set_active(Buy_btn, true);
      set_active(info_txt.id, false);
      break;
    case kBoxNothingLeft:
      show_reason(nothing_left_text(index_power));
      if (a) a->Play_note();
      break;
    default: break;
  }
  for (std::size_t i = 0; i < buy_power_icons.size(); ++i)
    set_active(buy_power_icons[i], static_cast<int32_t>(i) == index_power);
}

void GUI_Manager::close_power_box() {
  stop_tap_panel();
  set_box_hidden(buy_power, true);
  if (Audio_Manager* a = audio()) a->Play_Box_FX(false);
}

void GUI_Manager::buy_power_with_coins() {
  Audio_Manager* a = audio();
  if (!check_coins(kPowerPrice)) {
    // Short of coins: the box makes way for the coin store, as the coin button opens it.
    log().line("need more coins");
    close_power_box();
    Show_P_store(true);
    return;
  }
  if (a) a->Play_Box_btn();
  update_power(Get_power_name(index_power_Selected), index_power_Selected);
  SUB_coins(kPowerPrice);
  Update_Display_coins();
}

void GUI_Manager::show_box_Ads() {
  set_active(watch_ads_box, true);
  set_box_hidden(watch_ads_box, false);
  run_tap_panel();
  if (Audio_Manager* a = audio()) a->Play_Box_FX(true);
}

void GUI_Manager::hide_box_Ads() {
  set_box_hidden(watch_ads_box, true);
  stop_tap_panel();
  if (Audio_Manager* a = audio()) a->Play_Box_FX(false);
}

}  // namespace game
