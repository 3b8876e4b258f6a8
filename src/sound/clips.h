#pragma once
// The game's sound clips, synthesized (no sound files ship with the game), each the first time
// it is heard: one per effect cue, the two music loops, and one letter-tap clip per letter
// position of a drag, each a step higher than the one before.
#include <vector>

#include "platform/ui/audio_clip.h"

namespace game {

struct GameClips {
  eng::ClipPtr box_Open, box_close, power_btn, btn_clicked, roll, box_btn, note_error, start_, win,
      excellent, error, bonus, bonus_again;
  eng::ClipPtr Game_play, Home_;
  std::vector<eng::ClipPtr> letter_tap;

  /// Every clip, the music first (a front end can make them ahead of play, one at a time).
  std::vector<eng::ClipPtr> all() const;
};

/// Letter-tap clips made: more than a letter wheel can hold letters.
inline constexpr int kLetterTapClips = 12;

/// Synthesizes every clip; each clip is named after the field that holds it ("letter_tap_3").
GameClips make_game_clips();

}  // namespace game
