#pragma once
// Fits the board into its area: scales this object so that the UI rectangle of `content` (the
// cell panel, resized at every level build) fills `area` without passing `max_scale`, so a small
// board gets big tiles and a large one still fits. Everything under it (cells, their letters)
// scales with it, and world positions (sparks, the rocket, taps) follow.
//
// It re-fits only when the content's size differs from the size it last fitted; on other frames
// it compares two sizes and does nothing.
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace game {

class board_fit : public eng::ComponentOf<board_fit> {
 public:
  eng::ObjectId content;   // the fitted object, a child of this one (scene)
  eng::Vec2 area{0, 0};    // room for the board, in this object's parent's units (scene)
  float max_scale = 1;     // the largest scale, whatever the room (scene)

  /// The scale that fits a content rectangle of `size` into `area`, capped at `max_scale`;
  /// 1 for an empty content or area.
  float scale_for(eng::Vec2 size) const;
  /// Re-fits at once if the content's size changed since the last fit.
  void fit();
  /// Gives the board new room (the screen's layout changed) and re-fits at once.
  void set_area(eng::Vec2 room);

  void start() override { fit(); }
  bool wants_update() const override { return true; }
  void update() override { fit(); }
  void remap_refs(const eng::RefRemap& remap) override { content = remap(content); }

 private:
  eng::Vec2 fitted_{-1, -1};  // content size of the last fit; -1 before the first
};

}  // namespace game
