#include "entry/drawline.h"

#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace game {

void Drawline::start() { startVertex = {0, 0, 0}; }

void Drawline::update() {
  const eng::Scene& s = scene();
  const eng::Vec2 p = s.input().position();
  mousePos = {p.x, p.y, 0};
  if (s.keys().went_down(eng::Key::Space)) {
    const eng::Vec2 screen = s.camera().screen_size();
    startVertex = {mousePos.x / screen.x, mousePos.y / screen.y, 0};
  }
}

void Drawline::after_draw() {
  eng::Scene& s = scene();
  if (mat.empty()) {
    log().line(kNoMaterial);
    return;
  }
  // The start, a fraction of the screen, back in pixels; both ends then in the world units the
  // immediate lines use. The pointer end is in pixels already.
  const eng::Vec2 screen = s.camera().screen_size();
  s.immediate_lines().add(s.camera().screen_to_world({startVertex.x * screen.x, startVertex.y * screen.y}),
                          s.camera().screen_to_world({mousePos.x, mousePos.y}), kRed);
}

}  // namespace game
