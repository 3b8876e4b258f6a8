#pragma once
// Lines drawn once, after the camera has drawn the frame: the scene collects them from its
// after_draw() calls and a window front end draws them over the frame. The buffer keeps its
// capacity from frame to frame.
#include <vector>

#include "platform/core/math.h"

namespace eng {

struct ImmediateLines {
  struct Line {
    Vec3 a, b;
    Color color;
  };
  std::vector<Line> lines;
  void add(Vec3 a, Vec3 b, Color c) { lines.push_back({a, b, c}); }
  void clear() { lines.clear(); }
};

}  // namespace eng
