#pragma once
// The rocket's flight: each frame while `ismove`, a straight step of at most 0.05 world units
// toward `traget_pos`; on arrival it stops, takes the name "0000" and removes itself 0.2 s later.
// When the word it flies along is removed with the board (the level ended under it), it stops
// and removes itself at once.
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace game {

class rocket_animation : public eng::ComponentOf<rocket_animation> {
 public:
  eng::Vec3 traget_pos;      // world position the rocket glides to
  bool hit_Target = false;   // not read
  bool ismove = false;       // true while the rocket glides
  /// A cell of the word the rocket flies along; when set and removed, the flight ends.
  eng::ObjectId word_cell;

  static constexpr float kStep = 0.05f;  // world units per frame

  /// Glides to `v_p1`.
  void Rocket_GO_GO(eng::Vec3 v_p1);

  bool wants_update() const override { return true; }
  void update() override;
  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override { word_cell = remap(word_cell); }

 private:
  void remove_self();
};

}  // namespace game
