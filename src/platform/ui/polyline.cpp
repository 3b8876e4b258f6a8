/*
 * Edits a line's points and look, and marks the drawing changed when it does. Simplifying first
 * flags the points to keep, in a recursive pass over index ranges, then copies those over in
 * order.
 */
#include "platform/ui/polyline.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace eng {

namespace {
float distance_to_segment(Vec3 p, Vec3 a, Vec3 b) {
  Vec3 ab = b - a;
  float len2 = dot(ab, ab);
  // When a span starts and ends at one point, as a closed line does, the division below would be
  // by zero.
  if (len2 == 0) return distance(p, a);
  float t = dot(p - a, ab) / len2;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return distance(p, a + ab * t);
}

// Keeps the inner point farthest from the segment and splits there; a span with none beyond tol
// loses all its inner points. In (0,0), (1,0.1), (2,0) the middle one is 0.1 off: dropped at tol
// 0.2, kept at 0.05.
void rdp(const std::vector<Vec3>& pts, std::size_t first, std::size_t last, float tol, std::vector<bool>& keep) {
  if (last <= first + 1) return;
  float worst = -1;
  std::size_t at = first;
  for (std::size_t i = first + 1; i < last; ++i) {
    float d = distance_to_segment(pts[i], pts[first], pts[last]);
    if (d > worst) {
      worst = d;
      at = i;
    }
  }
  if (worst > tol) {
    keep[at] = true;
    rdp(pts, first, at, tol, keep);
    rdp(pts, at, last, tol, keep);
  }
}
}  // namespace

void Polyline::set_point_count(int n) {
  if (n < 0) n = 0;
  points_.resize(static_cast<std::size_t>(n));
  mark_drawing_changed();
}

void Polyline::set_point(int i, Vec3 p) {
  ENG_CHECK(i >= 0 && i < static_cast<int>(points_.size()));
  if (points_[static_cast<std::size_t>(i)] == p) return;
  points_[static_cast<std::size_t>(i)] = p;
  mark_drawing_changed();
}

void Polyline::set_points(const std::vector<Vec3>& pts) {
  points_ = pts;
  mark_drawing_changed();
}

void Polyline::simplify(float tolerance) {
  // Also keeps an empty list away from front() and size() - 1 below.
  if (points_.size() < 3) return;
  std::vector<bool> keep(points_.size(), false);
  keep.front() = keep.back() = true;
  rdp(points_, 0, points_.size() - 1, tolerance, keep);
  std::vector<Vec3> out;
  for (std::size_t i = 0; i < points_.size(); ++i)
    if (keep[i]) out.push_back(points_[i]);
  points_.swap(out);
  mark_drawing_changed();
}

void Polyline::set_width(float w) {
  width_ = w;
  mark_drawing_changed();
}

void Polyline::set_color(Color c) {
  color_ = c;
  mark_drawing_changed();
}

}  // namespace eng
