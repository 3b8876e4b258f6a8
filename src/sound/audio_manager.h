#pragma once
// The one component through which the game makes sound, on "GUI": two sources (music and
// effects), the clips, and one operation per cue. Effect cues play only while the sound switch of
// GUI_Manager is exactly 1, music cues only while the music switch is; all effects share the one
// source, so a new cue cuts off the one still sounding.
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/audio_clip.h"
#include "platform/ui/audio_source.h"

namespace game {

class GUI_Manager;

class Audio_Manager : public eng::ComponentOf<Audio_Manager> {
 public:
  eng::ClipPtr box_Open;     // a panel opens
  eng::ClipPtr box_close;    // a panel closes
  eng::ClipPtr power_btn;    // a power button is used
  eng::ClipPtr btn_clicked;  // an ordinary button press
  eng::ClipPtr roll;         // the prize wheel is asked to spin
  eng::ClipPtr box_btn;      // a purchase in the power box succeeds
  eng::ClipPtr note_error;   // a notice or refusal
  eng::ClipPtr start_;       // a level starts
  eng::ClipPtr win;          // a level is completed
  eng::ClipPtr excellent;    // a spelled word is accepted
  eng::ClipPtr error;        // a spelled word is rejected
  eng::ClipPtr bonus;        // a spelled word is a new bonus word
  eng::ClipPtr bonus_again_; // a spelled word is a bonus word found before on this level
  eng::Ref<eng::AudioSource> box;  // the single source of every effect cue
  eng::ClipPtr Game_play;    // music while a level is played
  eng::ClipPtr Home_;        // music on the home page
  eng::Ref<eng::AudioSource> MBG;  // the music source
  std::vector<eng::ClipPtr> letter_tap;  // entry n: the n-th letter of a drag
  eng::Ref<GUI_Manager> gUI_Manager;     // taken on wake from this object

  void Play_Box_FX(bool B);
  void Play_random_btn();
  void Play_Box_btn();
  void Play_power_btn();
  void Play_btn_clicked();
  void Play_note();
  void Start_Game();
  void win_Game();
  void correct_word();
  void bad_word();
  /// A new bonus word, and one this level has counted already.
  void bonus_word();
  void bonus_again();
  /// Entry `index` of letter_tap; a position past the end of the list plays nothing.
  void Letter_tap(int32_t index);
  void start_MBG_home();
  void start_MBG_game_play();
  /// Stops the music source whatever the music switch says.
  void stop_music();
  /// Starts the music source with its current clip whatever the music switch says.
  void resume_music();
  bool check_sounds() const;
  bool check_music() const;

  void awake() override;
  eng::OpTable ops() const override;

 private:
  void effect(const eng::ClipPtr& clip);
  void music(const eng::ClipPtr& clip);
};

}  // namespace game
