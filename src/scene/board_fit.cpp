/*
 * Scales its own object so that the content panel fits the area, recomputing only when the panel's
 * size has changed or set_area has reset the remembered size.
 */
#include "scene/board_fit.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace game {

float board_fit::scale_for(eng::Vec2 size) const {
  if (size.x <= 0 || size.y <= 0 || area.x <= 0 || area.y <= 0) return 1;
  return std::min({area.x / size.x, area.y / size.y, max_scale});
}

void board_fit::fit() {
  eng::GameObject* panel = scene().get(content);
  if (!panel) return;
  const eng::Vec2 size = panel->size();
  if (size.x == fitted_.x && size.y == fitted_.y) return;
  fitted_ = size;
  // With area 600x600, size 1200x800 and max_scale 1, k is min(0.5, 0.75, 1) = 0.5 and the
  // object's own rectangle becomes 1200x1200.
  const float k = scale_for(size);
  object().set_local_scale({k, k, 1});
  // Its own rectangle keeps covering the area on screen.
  object().set_size({area.x / k, area.y / k});
}

void board_fit::set_area(eng::Vec2 room) {
  area = room;
  fitted_ = {-1, -1};
  fit();
}

}  // namespace game
