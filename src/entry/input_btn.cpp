/*
 * Turns pointer events on a letter button into calls on the controller shared by the buttons,
 * whose start_tap flag gates them: an accepted press raises it, and while it is down entering or
 * releasing does nothing. Press and enter add a letter in the same order: line point,
 * Set_btn_settings, then the tap cue.
 */
#include "entry/input_btn.h"

#include "entry/controle_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "sound/audio_manager.h"

namespace game {

void input_btn::start() {
  Controlemanager = {scene().find("Game_Manager")};
  audio_Manager = {scene().find("GUI")};
}

controle_manager* input_btn::controller() const {
  controle_manager* cm = Controlemanager.get(scene());
  ENG_CHECK_RET(cm, nullptr);  // "Game_Manager" carries the word-entry controller
  return cm;
}

void input_btn::tap_cue() {
  // A scene without sound plays silently.
  if (Audio_Manager* audio = audio_Manager.get(scene())) audio->Letter_tap(index_tap);
  // Counts on even without sound. The cue gets the count before this letter: from 0, the first
  // letter asks for 0, the next for 1.
  ++index_tap;
}

void input_btn::pointer_pressed(const eng::PointerEvent&) {
  controle_manager* cm = controller();
  // No selection begins while one is in progress or while a found word waits for its reset.
  if (!cm || !cm->can_start_selection()) return;
  cm->Set_Line_postion(object().position());
  Set_btn_settings();
  cm->start_tap = true;
  tap_cue();
}

void input_btn::pointer_entered(const eng::PointerEvent&) {
  controle_manager* cm = controller();
  // Dragging back over a chosen button neither adds its letter twice nor takes it back.
  if (!cm || !cm->start_tap || is_selected) return;
  cm->Set_Line_postion(object().position());
  Set_btn_settings();
  tap_cue();
}

void input_btn::pointer_released(const eng::PointerEvent&) {
  controle_manager* cm = controller();
  // A release with no selection in progress (its press was refused) checks nothing.
  if (!cm || !cm->start_tap) return;
  cm->end_selection();
}

void input_btn::Set_btn_settings() {
  controle_manager* cm = controller();
  if (!cm) return;
  // Id and position are pushed as a pair, so both lists grow in step.
  cm->Letter_selected.push_back(object_id());
  cm->Letter_selected_pos.push_back(object().position());
  const eng::Text* label = nullptr;
  if (eng::GameObject* child = object().child_object(0)) label = child->get<eng::Text>();
  // A button without a text element still joins the selection but passes an empty string.
  cm->connect_Word(label ? label->text() : std::string());
  Set_color_btn(1);
  is_selected = true;
}

// State 0 clears is_selected even when the controller is gone; state 1 only colours, leaving the
// flag to Set_btn_settings.
void input_btn::Set_color_btn(int32_t state) {
  controle_manager* cm = controller();
  if (state == 1) {
    if (cm) cm->Set_Color_btn(object_id(), 1);
  } else if (state == 0) {
    if (cm) cm->Set_Color_btn(object_id(), 0);
    is_selected = false;
  }
}

eng::OpTable input_btn::ops() const {
  static const eng::OpEntry t[] = {
      eng::op<&input_btn::Set_btn_settings>("Set_btn_settings"),
      eng::op<&input_btn::Set_color_btn>("Set_color_btn"),
  };
  return t;
}

}  // namespace game
