#pragma once
// A developer's overlay on the camera object: one red line, drawn after the camera has drawn,
// from a point fixed with the Space key to the pointer. Both ends are kept in fractions of the
// screen (0 to 1 on each axis, origin at the bottom left), so the line stays put on a resize.
// It has no link to the word entry; the scene adds it only with --dev-overlay.
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace game {

class Drawline : public eng::ComponentOf<Drawline> {
 public:
  static constexpr const char* kNoMaterial = "Please Assign a material on the inspector";
  static constexpr eng::Color kRed{1, 0, 0, 1};

  std::string mat;          // the line material's name (scene); empty: none assigned
  eng::Vec3 startVertex;    // start of the line, fractions of the screen
  eng::Vec3 mousePos;       // the pointer, pixels, refreshed every frame

  void start() override;
  bool wants_update() const override { return true; }
  void update() override;
  bool wants_after_draw() const override { return true; }
  void after_draw() override;
};

}  // namespace game
