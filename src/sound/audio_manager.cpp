/*
 * Turns each cue call into a clip played on one of two audio sources, one for effects and one for
 * music. The cue methods pass their clip to effect() or music(), which check the matching switch
 * in GUI_Manager, then set the clip on the source and play it. Stopping and resuming music go
 * straight to the source. The switches are read through the reference taken in awake(), so cues
 * depend on it having run.
 */
#include "sound/audio_manager.h"

#include "flow/gui_manager.h"
#include "platform/scene/scene.h"

namespace game {

void Audio_Manager::awake() { gUI_Manager = {object_id()}; }

// Read afresh for each cue, so a changed switch counts from the next one. Without a GUI_Manager
// the sound is off.
bool Audio_Manager::check_sounds() const {
  const GUI_Manager* gui = gUI_Manager.get(scene());
  return gui && gui->btn_state_sounds == 1;
}

bool Audio_Manager::check_music() const {
  const GUI_Manager* gui = gUI_Manager.get(scene());
  return gui && gui->btn_state_music == 1;
}

void Audio_Manager::effect(const eng::ClipPtr& clip) {
  if (!check_sounds()) return;
  if (eng::AudioSource* s = box.get(scene())) {
    s->set_clip(clip);
    s->play();
  }
}

// A refused call does not set the clip either: the source keeps its former one, and resume_music()
// would play that.
void Audio_Manager::music(const eng::ClipPtr& clip) {
  if (!check_music()) return;
  if (eng::AudioSource* s = MBG.get(scene())) {
    s->set_clip(clip);
    s->play();
  }
}

void Audio_Manager::Play_Box_FX(bool B) { effect(B ? box_Open : box_close); }
void Audio_Manager::Play_random_btn() { effect(roll); }
void Audio_Manager::Play_Box_btn() { effect(box_btn); }
void Audio_Manager::Play_power_btn() { effect(power_btn); }
void Audio_Manager::Play_btn_clicked() { effect(btn_clicked); }
void Audio_Manager::Play_note() { effect(note_error); }
void Audio_Manager::Start_Game() { effect(start_); }
void Audio_Manager::win_Game() { effect(win); }
void Audio_Manager::correct_word() { effect(excellent); }
void Audio_Manager::bad_word() { effect(error); }
void Audio_Manager::bonus_word() { effect(bonus); }
void Audio_Manager::bonus_again() { effect(bonus_again_); }

// With 12 entries, index 11 plays the last clip and 12 is silent. Negative values are turned away
// before the cast to an unsigned type.
void Audio_Manager::Letter_tap(int32_t index) {
  // A drag longer than the list plays nothing rather than reading past its end.
  if (index < 0 || static_cast<std::size_t>(index) >= letter_tap.size()) return;
  effect(letter_tap[static_cast<std::size_t>(index)]);
}

void Audio_Manager::start_MBG_home() { music(Home_); }
void Audio_Manager::start_MBG_game_play() { music(Game_play); }

// The switch is not asked, because music must still be stoppable once the switch reads off.
void Audio_Manager::stop_music() {
  if (eng::AudioSource* s = MBG.get(scene())) s->stop();
}

void Audio_Manager::resume_music() {
  if (eng::AudioSource* s = MBG.get(scene())) s->play();
}

eng::OpTable Audio_Manager::ops() const {
  // The start cue is left out: on "GUI" a button bound to "Start_Game" means GUI_Manager's.
  static const eng::OpEntry table[] = {
      eng::op<&Audio_Manager::Play_Box_FX>("Play_Box_FX"),
      eng::op<&Audio_Manager::Play_random_btn>("Play_random_btn"),
      eng::op<&Audio_Manager::Play_Box_btn>("Play_Box_btn"),
      eng::op<&Audio_Manager::Play_power_btn>("Play_power_btn"),
      eng::op<&Audio_Manager::Play_btn_clicked>("Play_btn_clicked"),
      eng::op<&Audio_Manager::Play_note>("Play_note"),
      eng::op<&Audio_Manager::win_Game>("win_Game"),
      eng::op<&Audio_Manager::correct_word>("correct_word"),
      eng::op<&Audio_Manager::bad_word>("bad_word"),
      eng::op<&Audio_Manager::bonus_word>("bonus_word"),
      eng::op<&Audio_Manager::bonus_again>("bonus_again"),
      eng::op<&Audio_Manager::Letter_tap>("Letter_tap"),
      eng::op<&Audio_Manager::start_MBG_home>("start_MBG_home"),
      eng::op<&Audio_Manager::start_MBG_game_play>("start_MBG_game_play"),
      eng::op<&Audio_Manager::stop_music>("stop_music"),
      eng::op<&Audio_Manager::resume_music>("resume_music"),
  };
  return table;
}

}  // namespace game
