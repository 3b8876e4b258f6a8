/*
 * Fits the design into the screen along its tighter axis and maps between pixels and world units,
 * with the world origin at the screen's centre.
 */
#include "platform/input/camera.h"

#include <algorithm>

namespace eng {

void Camera::set_screen_size(Vec2 pixels) {
  screen_ = {std::max(1.0f, pixels.x), std::max(1.0f, pixels.y)};
  const Vec2 design = landscape() ? Vec2{kDesignHeight, kDesignWidth} : Vec2{kDesignWidth, kDesignHeight};
  // For 1080 x 2400 pixels this is min(1, 1.25) = 1, and the canvas becomes 1080 x 2400.
  const float px_per_unit = std::min(screen_.x / design.x, screen_.y / design.y);
  canvas_ = {screen_.x / px_per_unit, screen_.y / px_per_unit};
}

Viewport Camera::viewport() const { return {0, 0, screen_.x, screen_.y}; }

Vec3 Camera::screen_to_world(Vec2 s) const {
  const float k = 1 / (pixels_per_unit() * kPanelPerWorld);  // world units per pixel
  return {(s.x - screen_.x * 0.5f) * k, (s.y - screen_.y * 0.5f) * k, 0};
}

Vec2 Camera::world_to_screen(Vec3 p) const {
  const float k = pixels_per_unit() * kPanelPerWorld;  // pixels per world unit
  return {screen_.x * 0.5f + p.x * k, screen_.y * 0.5f + p.y * k};
}

}  // namespace eng
