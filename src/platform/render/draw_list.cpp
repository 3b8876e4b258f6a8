/*
 * Appends shapes, line segments and glyphs to one list as quads of four vertices. shape() and
 * glyph() map local corners through a frame, while capsule() works directly in pixels; fully
 * transparent input adds nothing. Bit 0 of the corner index picks the right side, bit 1 the upper.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

namespace eng {

uint32_t pack_rgba(Color c, float alpha_scale) {
  // Rounds to nearest: 0.5 becomes 127.5 + 0.5, stored as 128.
  auto b = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  // Memory order R, G, B, A for GL_UNSIGNED_BYTE attributes on a little-endian machine.
  return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a * alpha_scale) << 24);
}

void DrawList::shape(const PixelFrame& f, Vec2 centre, Vec2 half, const ShapeStyle& s, float alpha) {
  float sx = f.scale_x(), sy = f.scale_y();
  // The scales are divisors below, so a near-zero one must not get past here.
  if (sx < 1e-3f || sy < 1e-3f || half.x <= 0 || half.y <= 0) return;
  float smin = std::min(sx, sy);
  Vec2 hp{half.x * sx, half.y * sy};
  float soft = s.softness * smin;
  float pad = soft * 0.5f + 1.5f;
  uint32_t col = pack_rgba(s.color, alpha), top = pack_rgba(s.top, alpha), out = pack_rgba(s.outline, alpha);
  if (((col | top | out) >> 24) == 0) return;  // fully transparent
  float kind = static_cast<float>(s.kind);
  // Capped at the shorter half side: half size 10 by 4 with radius 6 gives 4.
  float radius = std::min(s.radius * smin, std::min(hp.x, hp.y));
  float line = s.line * smin;
  for (int i = 0; i < 4; ++i) {
    float ux = (i & 1) ? 1.0f : -1.0f, uy = (i & 2) ? 1.0f : -1.0f;
    Vec2 lp{ux * (hp.x + pad), uy * (hp.y + pad)};
    // Dividing by the scale cancels the one in apply(), so the padding keeps its pixel width at
    // any scale.
    Vec2 p = f.apply({centre.x + lp.x / sx, centre.y + lp.y / sy});
    vertices_.push_back({p.x, p.y, lp.x, lp.y, hp.x, hp.y, kind, radius, soft, line, col, top, out});
  }
}

void DrawList::capsule(Vec2 a, Vec2 b, float r, Color color, float alpha) {
  if (r <= 0) return;
  uint32_t col = pack_rgba(color, alpha);
  if ((col >> 24) == 0) return;
  Vec2 d = b - a;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // A zero-length segment has no direction; with the x axis instead it becomes a dot of radius r.
  Vec2 dir = len > 1e-4f ? Vec2{d.x / len, d.y / len} : Vec2{1, 0};
  Vec2 nrm{-dir.y, dir.x};
  Vec2 mid = (a + b) * 0.5f;
  float pad = 1.5f;
  // Length 10 and r 2 give half size 7 by 2, caps included.
  Vec2 hp{len * 0.5f + r, r};
  for (int i = 0; i < 4; ++i) {
    float ux = (i & 1) ? 1.0f : -1.0f, uy = (i & 2) ? 1.0f : -1.0f;
    Vec2 lp{ux * (hp.x + pad), uy * (hp.y + pad)};
    Vec2 p = mid + dir * lp.x + nrm * lp.y;
    vertices_.push_back({p.x, p.y, lp.x, lp.y, hp.x, hp.y, static_cast<float>(ShapeKind::Box), r, 0, 0, col, col, 0});
  }
}

void DrawList::glyph(const PixelFrame& f, Vec2 lo, Vec2 hi, Vec2 uv0, Vec2 uv1, float field_px, float threshold,
                     Color color, float alpha) {
  uint32_t col = pack_rgba(color, alpha);
  if ((col >> 24) == 0) return;
  for (int i = 0; i < 4; ++i) {
    bool right = i & 1, up = i & 2;
    Vec2 p = f.apply({right ? hi.x : lo.x, up ? hi.y : lo.y});
    // Atlas rows run down, local y runs up.
    vertices_.push_back({p.x, p.y, right ? uv1.x : uv0.x, up ? uv0.y : uv1.y, field_px, threshold,
                         static_cast<float>(ShapeKind::Glyph), 0, 0, 0, col, col, 0});
  }
}

}  // namespace eng
