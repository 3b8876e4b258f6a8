#pragma once
// The orthographic main camera. The design canvas is 1080 x 1920 panel units in portrait; the
// camera shows 10 world units of height (y from -5 to 5), so one world unit is 192 panel units.
// The screen (in pixels, origin at the bottom left) shows the canvas letterboxed: the largest
// 9:16 rectangle centred on the screen.
#include "platform/core/math.h"

namespace eng {

struct Viewport {
  float x = 0, y = 0, width = 1080, height = 1920;  // pixels
};

class Camera {
 public:
  static constexpr float kDesignWidth = 1080.0f;
  static constexpr float kDesignHeight = 1920.0f;
  static constexpr float kHalfHeight = 5.0f;                          // world units
  static constexpr float kPanelPerWorld = kDesignHeight / (2 * kHalfHeight);  // 192

  void set_screen_size(Vec2 pixels);
  Vec2 screen_size() const { return screen_; }
  Viewport viewport() const;
  /// World units visible across and up.
  static float world_width() { return 2 * kHalfHeight * kDesignWidth / kDesignHeight; }
  static float world_height() { return 2 * kHalfHeight; }

  Vec3 screen_to_world(Vec2 screen) const;
  Vec2 world_to_screen(Vec3 world) const;

 private:
  Vec2 screen_{kDesignWidth, kDesignHeight};
};

}  // namespace eng
