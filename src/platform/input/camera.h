#pragma once
// The orthographic main camera. The design canvas is 1080 x 1920 panel units in portrait; one
// world unit is 192 panel units. The camera fills the whole screen (in pixels, origin at the
// bottom left): the canvas takes the screen's shape, as the smallest rectangle of that shape that
// holds the design (1080 x 1920 upright, 1920 x 1080 on a clearly wider screen), so its short side
// is never less than 1080 units and a 9:16 screen shows exactly the design. The visible world is
// the canvas divided by 192: 10 units of height on a 9:16 portrait screen (y from -5 to 5).
#include "platform/core/math.h"

namespace eng {

struct Viewport {
  float x = 0, y = 0, width = 1080, height = 1920;  // pixels
};

class Camera {
 public:
  static constexpr float kDesignWidth = 1080.0f;
  static constexpr float kDesignHeight = 1920.0f;
  static constexpr float kHalfHeight = 5.0f;                          // world units, on the design
  static constexpr float kPanelPerWorld = kDesignHeight / (2 * kHalfHeight);  // 192
  /// A screen this much wider than tall (or more) is laid out in landscape.
  static constexpr float kLandscapeAspect = 1.2f;

  void set_screen_size(Vec2 pixels);
  Vec2 screen_size() const { return screen_; }
  /// The drawn area: the whole screen.
  Viewport viewport() const;
  /// Whether the screen is laid out in landscape (clearly wider than tall).
  bool landscape() const { return screen_.x >= kLandscapeAspect * screen_.y; }
  /// The canvas in panel units: the screen's shape, holding the design.
  Vec2 canvas_size() const { return canvas_; }
  /// Screen pixels per panel unit.
  float pixels_per_unit() const { return screen_.y / canvas_.y; }
  /// World units visible across and up.
  float world_width() const { return canvas_.x / kPanelPerWorld; }
  float world_height() const { return canvas_.y / kPanelPerWorld; }

  Vec3 screen_to_world(Vec2 screen) const;
  Vec2 world_to_screen(Vec3 world) const;

 private:
  Vec2 screen_{kDesignWidth, kDesignHeight};
  Vec2 canvas_{kDesignWidth, kDesignHeight};
};

}  // namespace eng
