/*
 * Flies stars along curves from one object to another while a glow swells and fades at the start.
 * update() begins a run when it is called after a gap in frames, then adds a fixed step to the
 * time and poses everything from that time; skip() ends the run, early or at kSeconds.
 */
#include "scene/celebration.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/wait.h"
#include "platform/ui/image.h"

namespace game {

namespace {

// Seconds between two stars' take-offs, so the last lands by kSeconds.
float stagger(std::size_t stars) {
  // A single star needs no gap, and its stars - 1 would divide by zero.
  return stars > 1 ? (celebration::kSeconds - celebration::kFlightSeconds) / static_cast<float>(stars - 1) : 0;
}

void set_alpha(eng::GameObject& o, float a) {
  if (auto* img = o.get<eng::Image>()) {
    eng::Color c = img->color();
    c.a = a;
    img->set_color(c);
  }
}

}  // namespace

void celebration::update() {
  const int64_t f = scene().frame();
  // A jump in frame numbers means updates had stopped; a second update within one frame does not
  // count as one.
  const bool came_up = last_frame_ != f - 1 && last_frame_ != f;
  last_frame_ = f;
  if (came_up) begin();
  if (!playing_) return;
  t_ += static_cast<float>(eng::kFrameSeconds);
  if (t_ >= kSeconds) {
    skip();
    return;
  }
  pose();
  scene().request_frame();
}

void celebration::begin() {
  eng::Scene& s = scene();
  const eng::GameObject *a = s.get(from), *b = s.get(to);
  eng::GameObject* l = s.get(layer);
  if (!a || !b || !l) return;
  start_ = a->position();
  end_ = b->position();
  t_ = 0;
  playing_ = true;
  l->set_active(true);
  if (eng::GameObject* g = s.get(glow)) g->set_position(start_);
  pose();
}

void celebration::pose() {
  eng::Scene& s = scene();
  const float gap = stagger(stars.size());
  for (std::size_t i = 0; i < stars.size(); ++i) {
    eng::GameObject* star = s.get(stars[i]);
    if (!star) continue;
    const float u = std::clamp((t_ - gap * static_cast<float>(i)) / kFlightSeconds, 0.0f, 1.0f);
    // Out and up to one side first, then into the counter: a quadratic curve, eased out.
    const float side = (static_cast<float>(i % 2) * 2 - 1) * (0.6f + 0.15f * static_cast<float>(i % 3));
    // Stars alternate sides with three reaches: -0.6, 0.75, -0.9, 0.6, -0.75, 0.9, then the same
    // again.
    const eng::Vec3 bend = eng::lerp(start_, end_, 0.3f) + eng::Vec3{side, 1.2f, 0};
    const float e = 1 - (1 - u) * (1 - u);
    star->set_position(eng::lerp(eng::lerp(start_, bend, e), eng::lerp(bend, end_, e), e));
    // Scale 0 hides a star that waits for its take-off; in flight it shrinks from 1.2 to 0.6.
    const float k = u <= 0 ? 0 : 1.2f - 0.6f * u;
    star->set_local_scale({k, k, 1});
    // Opaque until u = 0.8, then fading: at 0.9 the alpha is 0.5.
    set_alpha(*star, u >= 1 ? 0 : std::min(1.0f, (1 - u) * 5));
  }
  if (eng::GameObject* g = s.get(glow)) {
    const float u = std::min(1.0f, t_ / kGlowSeconds);
    const float k = 0.5f + 1.2f * u;
    g->set_local_scale({k, k, 1});
    set_alpha(*g, 0.8f * (1 - u));
  }
}

// last_frame_ is left alone, so updates that go on without a gap do not start the run again.
void celebration::skip() {
  playing_ = false;
  if (eng::GameObject* l = scene().get(layer)) l->set_active(false);
}

eng::OpTable celebration::ops() const {
  static const eng::OpEntry t[] = {eng::op<&celebration::skip>("skip_celebration")};
  return t;
}

void celebration::remap_refs(const eng::RefRemap& remap) {
  for (eng::ObjectId& id : stars) id = remap(id);
  for (eng::ObjectId* id : {&layer, &glow, &from, &to}) *id = remap(*id);
}

}  // namespace game
