#pragma once
// The frame's geometry on the CPU: every picture, glyph and line segment as one quad of a single
// vertex format, drawn by one shader from one atlas, so a frame is one draw call (or a few when it
// has more than 16384 quads). Positions are framebuffer pixels; each quad carries its shape in its
// own pixel frame so the fragment shader can evaluate a signed distance field there.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace eng {

/// What the fragment shader draws for a quad.
enum class ShapeKind : uint8_t { Box = 0, Ellipse = 1, Ring = 2, Glyph = 3, Glow = 4 };

struct Vertex {
  float x, y;         // framebuffer pixels
  float u, v;         // shape: pixels from the shape's centre; glyph: atlas coordinates
  float hx, hy;       // shape: half size in pixels; glyph: field scale (px per unit), threshold
  float kind, radius, soft, line;  // ShapeKind, corner radius, edge softness, ring/outline width (px)
  uint32_t color;     // RGBA8, straight alpha; the bottom colour of a gradient
  uint32_t top;       // gradient top colour (equal to color when flat)
  uint32_t outline;   // outline colour
};
static_assert(sizeof(Vertex) == 52, "vertex layout is shared with the shader");

/// An affine map from an object's local units to framebuffer pixels.
struct PixelFrame {
  Vec2 origin;  // pixels of local (0, 0)
  Vec2 ex, ey;  // pixels per local unit along local x and y
  Vec2 apply(Vec2 p) const { return {origin.x + ex.x * p.x + ey.x * p.y, origin.y + ex.y * p.x + ey.y * p.y}; }
  float scale_x() const { return std::sqrt(ex.x * ex.x + ex.y * ex.y); }
  float scale_y() const { return std::sqrt(ey.x * ey.x + ey.y * ey.y); }
};

/// The look of one shape, in the local units of its frame.
struct ShapeStyle {
  ShapeKind kind = ShapeKind::Box;
  float radius = 0;
  float softness = 0;
  float line = 0;  // ring width, or outline width for boxes and ellipses
  Color color{1, 1, 1, 1};
  Color top{1, 1, 1, 1};
  Color outline{0, 0, 0, 0};
};

uint32_t pack_rgba(Color c, float alpha_scale);

class DrawList {
 public:
  static constexpr std::size_t kMaxQuadsPerBatch = 16384;  // 16-bit indices

  void clear() { vertices_.clear(); }
  /// A shape centred at `centre` with half size `half` (local units) in `frame`; `alpha`
  /// multiplies every colour's alpha. Shapes squashed to nothing are skipped.
  void shape(const PixelFrame& frame, Vec2 centre, Vec2 half, const ShapeStyle& style, float alpha);
  /// A segment with round caps from a to b (pixels), `radius` pixels thick on each side.
  void capsule(Vec2 a, Vec2 b, float radius, Color color, float alpha);
  /// A glyph quad: corners in local units of `frame`, atlas box, field scale in pixels and the
  /// edge threshold (0.5 = the outline as baked; higher = thinner).
  void glyph(const PixelFrame& frame, Vec2 lo, Vec2 hi, Vec2 uv0, Vec2 uv1, float field_px, float threshold,
             Color color, float alpha);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  std::size_t quad_count() const { return vertices_.size() / 4; }
  /// Drops quads after the first `n` (the scene part stays when only the immediate lines change).
  void truncate(std::size_t quads) {
    if (quads < quad_count()) vertices_.resize(quads * 4);
  }

 private:
  std::vector<Vertex> vertices_;
};

}  // namespace eng
