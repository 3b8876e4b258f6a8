#pragma once
// The pointer handling of one letter button of the wheel: a press begins a selection, entering a
// button not yet chosen adds it, a release ends the selection and hands the word to the check.
// The button's first child holds the text element with its letter.
#include <cstdint>

#include "platform/scene/component.h"

namespace game {

class controle_manager;
class Audio_Manager;

class input_btn : public eng::ComponentOf<input_btn> {
 public:
  eng::Ref<controle_manager> Controlemanager;  // from "Game_Manager", at start-up
  bool is_selected = false;                    // this button belongs to the current selection
  /// Letters added since the last release, shared by all buttons; picks the letter-tap cue.
  static inline int32_t index_tap = 0;
  eng::Ref<Audio_Manager> audio_Manager;       // from "GUI", at start-up

  /// Adds this button to the selection.
  void Set_btn_settings();
  /// 1: the "on" colours; 0: the "off" colours and no longer selected; else nothing.
  void Set_color_btn(int32_t state);

  void start() override;
  bool handles_pointer() const override { return true; }
  void pointer_pressed(const eng::PointerEvent&) override;
  void pointer_entered(const eng::PointerEvent&) override;
  void pointer_left(const eng::PointerEvent&) override {}
  void pointer_released(const eng::PointerEvent&) override;
  eng::OpTable ops() const override;

 private:
  void tap_cue();
  controle_manager* controller() const;
};

}  // namespace game
