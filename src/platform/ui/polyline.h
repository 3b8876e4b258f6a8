#pragma once
// A polyline renderer: a list of points drawn as a line of one width and colour with round joins,
// in world units (or in the object's local units when world_space is false).
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace eng {

class Polyline : public ComponentOf<Polyline> {
 public:
  const std::vector<Vec3>& points() const { return points_; }
  int point_count() const { return static_cast<int>(points_.size()); }
  /// Grows or shrinks the list; new points sit at the origin.
  void set_point_count(int n);
  /// Sets point i; out of range logs one line and does nothing.
  void set_point(int i, Vec3 p);
  void set_points(const std::vector<Vec3>& pts);
  /// Drops points that deviate less than `tolerance` from the line through their neighbours
  /// (Ramer-Douglas-Peucker); the first and last points stay.
  void simplify(float tolerance);

  float width() const { return width_; }
  void set_width(float w);
  Color color() const { return color_; }
  void set_color(Color c);
  bool world_space() const { return world_space_; }
  void set_world_space(bool on) { world_space_ = on; }
  /// Whether a material (the look) was assigned in the scene.
  bool has_material() const { return has_material_; }
  void set_has_material(bool on) { has_material_ = on; }

 private:
  std::vector<Vec3> points_;
  float width_ = 0.1f;
  Color color_{1, 1, 1, 1};
  bool world_space_ = true;
  bool has_material_ = true;
};

}  // namespace eng
