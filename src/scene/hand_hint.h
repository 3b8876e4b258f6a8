#pragma once
// The first level's hand, on "play_screen": on the first board of a list (not the daily puzzle)
// a hand ("hand_hint", its child) traces the level's first word over the wheel, letter to letter,
// again and again, until the player presses a letter; a new board looks again.
//
// Each frame it compares the wheel's first button with the one it last looked at (a new board
// makes new buttons); only while the hand shows does it do more: it moves the hand and watches
// for a press. It allocates only when a board is built.
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace game {

class read_Data;
class controle_manager;

class hand_hint : public eng::ComponentOf<hand_hint> {
 public:
  static constexpr float kStepSeconds = 0.45f;   // from one letter to the next
  static constexpr float kRestSeconds = 0.6f;    // on the last letter before it starts again
  /// From the fingertip (on a letter) to the hand picture's centre, world units.
  static constexpr eng::Vec3 kFingertip{0.12f, -0.6f, 0};

  eng::Ref<read_Data> data;              // the board and its wheel (scene)
  eng::Ref<controle_manager> entry;      // the player's selection (scene)
  eng::ObjectId hand;                    // the hand's object, inactive while hidden (scene)

  bool showing() const { return !path_.empty(); }

  bool wants_update() const override { return true; }
  void update() override;
  void remap_refs(const eng::RefRemap& remap) override;

 private:
  /// A new board: the buttons that spell its first word, when it is a list's first level.
  void look_at_board();
  void hide();
  void pose();
  eng::ObjectId board_;                  // the first wheel button of the board looked at
  std::vector<eng::ObjectId> path_;      // the buttons of the first word, in order; empty: hidden
  float t_ = 0;
};

}  // namespace game
