#pragma once
// The glide of a piece (a spark of a found word, a die, a fire or hint dot): each frame while
// `ismove`, a straight step of at most 0.1 world units toward the current position of its target
// object; on arrival it stops, takes the name "0000", switches itself off and, with
// `destroy_Object`, removes its object 0.2 s later. A piece whose target is removed while it
// glides (the board cleared at the level end) stops and removes itself at once.
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace game {

class move_tiles : public eng::ComponentOf<move_tiles> {
 public:
  bool ismove = false;        // true while the piece glides
  int32_t number_pos = 0;     // not read
  float R_z = 0;              // copied into v on start-up
  eng::Vec3 v;                // (0, 0, R_z) after start-up; not read
  float value_ = 0.1f;        // not read: the step is the fixed kStep
  int32_t dir = 0;            // not read
  bool destroy_Object = true; // remove the piece 0.2 s after it arrives

  static constexpr float kStep = 0.1f;  // world units per frame

  /// Glides to the current position of `G`.
  void active_move(eng::ObjectId G);
  /// Glides to the object named `str` (nothing to glide to when there is none).
  void active_move_str(std::string str);
  eng::ObjectId target() const { return pos_to_move; }

  bool wants_update() const override { return true; }
  void start() override;
  void update() override;
  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override { pos_to_move = remap(pos_to_move); }

 private:
  void remove_self();

  eng::ObjectId pos_to_move;  // the object whose current position the piece glides to
};

}  // namespace game
