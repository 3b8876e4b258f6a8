#pragma once
// An image element: a procedural picture filling the object's UI rectangle, tinted by a colour.
// It is also what makes an object take pointer input (raycast_target).
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace eng {

/// A picture drawn from a signed distance field; no image files are needed.
struct Picture {
  enum class Shape { Rect, RoundedRect, Circle, Ring, Glow, Icon };
  Shape shape = Shape::Rect;
  float corner_radius = 0;      // local units, rounded rectangles
  float ring_width = 0;         // local units, rings
  float softness = 0;           // local units of edge blur (soft shadows, glows)
  bool gradient = false;        // vertical gradient from `color` at the bottom to `top_color`
  Color top_color{1, 1, 1, 1};
  Color outline_color{0, 0, 0, 0};
  float outline_width = 0;
  std::string icon;             // named glyph for Shape::Icon ("home", "gear", "coin", ...)
  friend bool operator==(const Picture&, const Picture&) = default;
};

class Image : public ComponentOf<Image> {
 public:
  Color color() const { return color_; }
  void set_color(Color c);
  const Picture& picture() const { return picture_; }
  void set_picture(Picture p);
  bool raycast_target() const { return raycast_; }
  bool hit_target() const override { return raycast_; }
  void set_raycast_target(bool on) { raycast_ = on; }

 private:
  Color color_{1, 1, 1, 1};
  Picture picture_;
  bool raycast_ = false;
};

}  // namespace eng
