#pragma once
// The short celebration as the level-complete panel comes up, on "Lev_panel": a glow swells
// behind the card's coin and stars fly from it to the coin counter, one after another, for at
// most kSeconds; a tap on the panel (anywhere but its buttons) ends it at once, and it ends with
// the panel. It only draws: the panel's timing, its pay and the save are not its business.
//
// The panel's coming up is seen the way the animation controller sees it: the first frame this
// component updates after frames without (the panel was inactive). Between celebrations its
// update returns at once, and the pieces it moves were made by the scene builder: nothing is
// allocated while it plays.
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace game {

class celebration : public eng::ComponentOf<celebration> {
 public:
  static constexpr float kSeconds = 1.4f;       // the whole celebration, at most
  static constexpr float kFlightSeconds = 0.8f;  // one star's flight
  static constexpr float kGlowSeconds = 0.6f;

  eng::ObjectId layer;               // parent of the pieces, active while it plays (scene)
  std::vector<eng::ObjectId> stars;  // in flight order (scene)
  eng::ObjectId glow;                // behind the card's coin (scene)
  eng::ObjectId from, to;            // the card's coin and the coin counter's (scene)

  bool playing() const { return playing_; }
  /// Ends the celebration now (a tap does this).
  void skip();

  bool wants_update() const override { return true; }
  void update() override;
  bool handles_pointer() const override { return true; }
  void pointer_pressed(const eng::PointerEvent&) override { skip(); }
  void remap_refs(const eng::RefRemap& remap) override;
  eng::OpTable ops() const override;

 private:
  void begin();
  void pose();
  int64_t last_frame_ = -2;
  bool playing_ = false;
  float t_ = 0;
  eng::Vec3 start_, end_;
};

}  // namespace game
