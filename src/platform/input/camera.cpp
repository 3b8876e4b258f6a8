#include "platform/input/camera.h"

#include <algorithm>

namespace eng {

void Camera::set_screen_size(Vec2 pixels) {
  screen_ = {std::max(1.0f, pixels.x), std::max(1.0f, pixels.y)};
}

Viewport Camera::viewport() const {
  float scale = std::min(screen_.x / kDesignWidth, screen_.y / kDesignHeight);
  Viewport v;
  v.width = kDesignWidth * scale;
  v.height = kDesignHeight * scale;
  v.x = (screen_.x - v.width) * 0.5f;
  v.y = (screen_.y - v.height) * 0.5f;
  return v;
}

Vec3 Camera::screen_to_world(Vec2 s) const {
  Viewport v = viewport();
  float u = (s.x - v.x) / v.width - 0.5f;
  float w = (s.y - v.y) / v.height - 0.5f;
  return {u * world_width(), w * world_height(), 0};
}

Vec2 Camera::world_to_screen(Vec3 p) const {
  Viewport v = viewport();
  return {v.x + (p.x / world_width() + 0.5f) * v.width, v.y + (p.y / world_height() + 0.5f) * v.height};
}

}  // namespace eng
