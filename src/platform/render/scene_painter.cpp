/*
 * Walks the scene's tree and appends shapes, glyphs and capsules in framebuffer pixels to a draw
 * list. paint_scene first stores the camera's mapping (ppw_ and centre_) and the scene pointer,
 * which visit and the paint functions then rely on. visit recurses with the accumulated alpha and
 * hands each component to the function for its type. paint_lines sets the mapping again for
 * itself, so it can append to a list whose scene part was painted earlier.
 */
#include "platform/render/scene_painter.h"

#include <algorithm>

#include "platform/render/icons.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/polyline.h"
#include "platform/ui/text.h"

namespace eng {

namespace {
// The shader fills where the field exceeds the threshold, so a higher one moves the edge inwards:
// with 8 pixels to the field's range, 0.56 trims 0.06 * 8 = 0.48 pixel from each side.
constexpr float kBoldThreshold = 0.5f;
constexpr float kRegularThreshold = 0.56f;  // a thinner cut of the same bold field
// Passed as the capsule's radius, so the stroke is 3 pixels wide.
constexpr float kImmediateLinePixels = 1.5f;
}  // namespace

float ScenePainter::pixels_per_world(const Scene& scene) {
  return scene.camera().pixels_per_unit() * Camera::kPanelPerWorld;
}

// The world origin falls on the viewport's centre and z is dropped. With a viewport at (100, 0) of
// 800 x 600 and 50 pixels per unit, (2, -1) maps to (600, 250).
Vec2 ScenePainter::to_pixels(Vec3 w) const { return {centre_.x + w.x * ppw_, centre_.y + w.y * ppw_}; }

PixelFrame ScenePainter::frame_of(const GameObject& o) const {
  const Mat4& m = o.world_matrix();
  PixelFrame f;
  f.origin = to_pixels(m.translation());
  // The x and y axes are the matrix's first two columns without their z part. An object turned 60
  // degrees about the vertical has m[0] = 0.5 and draws at half width.
  f.ex = {m.m[0] * ppw_, m.m[1] * ppw_};
  f.ey = {m.m[4] * ppw_, m.m[5] * ppw_};
  return f;
}

void ScenePainter::paint_scene(const Scene& scene, DrawList& out) {
  out.clear();
  scene_ = &scene;
  Viewport v = scene.camera().viewport();
  ppw_ = pixels_per_world(scene);
  centre_ = {v.x + v.width * 0.5f, v.y + v.height * 0.5f};
  for (ObjectId r : scene.roots())
    if (const GameObject* o = scene.get(r)) visit(*o, 1.0f, out);
}

void ScenePainter::visit(const GameObject& o, float alpha, DrawList& out) {
  // Returning here skips the children as well.
  if (!o.active_self() || o.is_template() || o.pending_removal()) return;
  float a = alpha * o.group_alpha();
  // 0.002 is about half a step of an 8-bit channel. Alpha multiplies down the tree, so the subtree
  // is dropped too.
  if (a <= 0.002f) return;
  // The shadow is looked up before anything is painted, so it works wherever it sits among the
  // components. With several enabled, the last one applies.
  const Shadow* shadow = nullptr;
  for (const auto& c : o.components())
    if (auto* s = dynamic_cast<const Shadow*>(c.get()); s && s->enabled()) shadow = s;
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    const Component* comp = c.get();
    if (auto* img = dynamic_cast<const Image*>(comp)) {
      paint_image(o, *img, shadow, a, out);
    } else if (auto* txt = dynamic_cast<const Text*>(comp)) {
      paint_text(o, *txt, shadow, a, out);
    } else if (auto* line = dynamic_cast<const Polyline*>(comp)) {
      paint_polyline(o, *line, a, out);
    }
  }
  for (ObjectId c : o.children())
    if (const GameObject* co = scene_->get(c)) visit(*co, a, out);
}

void ScenePainter::paint_image(const GameObject& o, const Image& img, const Shadow* shadow, float alpha,
                               DrawList& out) {
  const Picture& p = img.picture();
  PixelFrame f = frame_of(o);
  Vec2 half = o.size() * 0.5f;
  Color c = img.color();
  if (p.shape == Picture::Shape::Icon) {
    if (shadow) {
      PixelFrame sf = f;
      // The distance is in the object's own units, so the shadow's offset turns and scales with
      // it. draw_icon takes no offset, hence the moved frame.
      sf.origin = f.apply(shadow->distance());
      Color sc = shadow->effect_color();
      sc.a *= c.a;
      draw_icon(p.icon, sf, half, sc, alpha, font_, out);
    }
    draw_icon(p.icon, f, half, c, alpha, font_, out);
    return;
  }
  ShapeStyle s;
  switch (p.shape) {
    case Picture::Shape::Rect: s.kind = ShapeKind::Box; break;
    case Picture::Shape::RoundedRect:
      s.kind = ShapeKind::Box;
      s.radius = p.corner_radius;
      break;
    case Picture::Shape::Circle: s.kind = ShapeKind::Ellipse; break;
    case Picture::Shape::Ring:
      s.kind = ShapeKind::Ring;
      s.line = p.ring_width;
      break;
    case Picture::Shape::Glow: s.kind = ShapeKind::Glow; break;
    default: break;
  }
  s.softness = p.softness;
  if (shadow) {
    // The effect copies the picture's outline, a little softened so it reads as a shadow.
    ShapeStyle ss = s;
    Color sc = shadow->effect_color();
    sc.a *= c.a;
    ss.color = ss.top = sc;
    ss.outline = {0, 0, 0, 0};
    // For a ring, line is the width of the band itself and must stay; for other kinds zero turns
    // the outline off.
    ss.line = s.kind == ShapeKind::Ring ? s.line : 0;
    Vec2 d = shadow->distance();
    // The blur grows with the offset: a distance of (3, -4) has length 5 and gives 2.5, unless the
    // picture is softer already.
    ss.softness = std::max(p.softness, 0.5f * std::sqrt(d.x * d.x + d.y * d.y));
    out.shape(f, d, half, ss, alpha);
  }
  s.color = c;
  // The top colour is not tinted by the image's colour, but takes its alpha so that both ends fade
  // together.
  s.top = p.gradient ? Color{p.top_color.r, p.top_color.g, p.top_color.b, p.top_color.a * c.a} : c;
  // A ring already uses line for its band, so it gets no outline.
  if (s.kind != ShapeKind::Ring && p.outline_width > 0) {
    s.line = p.outline_width;
    s.outline = p.outline_color;
    s.outline.a *= c.a;
  }
  out.shape(f, {0, 0}, half, s, alpha);
}

void ScenePainter::paint_text(const GameObject& o, const Text& text, const Shadow* shadow, float alpha,
                              DrawList& out) {
  if (text.drawn().empty()) return;
  const TextBlock& block = texts_.get(font_, o.id(), text, o.size());
  if (block.glyphs.empty()) return;
  PixelFrame f = frame_of(o);
  // Field units to pixels: the atlas spans 2 * spread pixels at kEmPixels per em.
  float px_per_em = block.size * f.scale_y();  // the size drawn, after any shrinking to fit
  // For example, with a spread of 8 and 64 atlas pixels per em, text drawn at 32 pixels per em
  // gives 2 * 8 * 32 / 64 = 8.
  float field_px = 2.0f * FontAtlas::kSpread * px_per_em / static_cast<float>(FontAtlas::kEmPixels);
  float threshold = text.bold() ? kBoldThreshold : kRegularThreshold;
  auto emit = [&](const PixelFrame& frame, Color col, float fpx) {
    for (const PlacedGlyph& g : block.glyphs) out.glyph(frame, g.lo, g.hi, g.uv0, g.uv1, fpx, threshold, col, alpha);
  };
  if (shadow) {
    PixelFrame sf = f;
    sf.origin = f.apply(shadow->distance());
    Color sc = shadow->effect_color();
    sc.a *= text.color().a;
    // Understating the field's scale widens the edge ramp from one pixel to about 1 / 0.6 = 1.7,
    // which softens the shadow.
    emit(sf, sc, field_px * 0.6f);
  }
  emit(f, text.color(), field_px);
}

void ScenePainter::paint_polyline(const GameObject& o, const Polyline& line, float alpha, DrawList& out) {
  const auto& pts = line.points();
  if (pts.empty()) return;
  float radius;
  PixelFrame f{};
  if (line.world_space()) {
    radius = line.width() * 0.5f * ppw_;
  } else {
    f = frame_of(o);
    // A capsule has one radius, so uneven scales are averaged by their geometric mean.
    radius = line.width() * 0.5f * std::sqrt(f.scale_x() * f.scale_y());
  }
  auto px = [&](Vec3 p) { return line.world_space() ? to_pixels(p) : f.apply({p.x, p.y}); };
  // A single point has no segment; a capsule with equal ends draws it as a dot.
  if (pts.size() == 1) {
    Vec2 a = px(pts[0]);
    out.capsule(a, a, radius, line.color(), alpha);
    return;
  }
  Vec2 prev = px(pts[0]);
  for (std::size_t i = 1; i < pts.size(); ++i) {
    Vec2 next = px(pts[i]);
    // Neighbouring capsules share an end point, so their round ends fill the corner between them.
    out.capsule(prev, next, radius, line.color(), alpha);
    prev = next;
  }
}

void ScenePainter::paint_lines(const Scene& scene, const ImmediateLines& lines, DrawList& out) {
  Viewport v = scene.camera().viewport();
  ppw_ = pixels_per_world(scene);
  centre_ = {v.x + v.width * 0.5f, v.y + v.height * 0.5f};
  for (const auto& l : lines.lines) out.capsule(to_pixels(l.a), to_pixels(l.b), kImmediateLinePixels, l.color, 1.0f);
}

}  // namespace eng
