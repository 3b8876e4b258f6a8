/*
 * Turns an icon name into boxes, discs, rings, capsules and glyphs appended to a draw list.
 * draw_icon builds one Pen from the element's frame, size, colour and alpha, then picks by name
 * either a drawing function or a few strokes written in place. The Pen scales icon units to the
 * element, so the drawing functions hold plain coordinates with y pointing up. The list is painted
 * in order, so the sequence of calls inside an icon decides what covers what.
 */
#include "platform/render/icons.h"

#include <cmath>
#include <string>

namespace eng {

namespace {

// Draws in icon units: (-1, -1) to (1, 1) over the inscribed square of the element.
struct Pen {
  // The frame, font and list are held by reference, so a Pen, or a darker copy of it, must not
  // outlive the draw_icon call that made it.
  const PixelFrame& frame;
  float unit;  // local units per icon unit
  Color color;
  float alpha;
  const FontAtlas& font;
  DrawList& out;

  Vec2 at(float x, float y) const { return frame.apply({x * unit, y * unit}); }
  // A capsule has a single radius in pixels, so an unevenly scaled frame gives the geometric mean:
  // with unit 20 and scales 4 and 1, r = 0.1 becomes 0.1 * 20 * 2 = 4 pixels.
  float px(float r) const { return r * unit * std::sqrt(frame.scale_x() * frame.scale_y()); }

  // The frame's origin moves to the box's centre and the shape is placed at (0, 0), so deg turns
  // the box anticlockwise about its own centre and not about the icon's.
  void box(float cx, float cy, float hw, float hh, float r = 0, float deg = 0) const {
    PixelFrame f = frame;
    if (deg != 0) {
      float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
      f.ex = frame.ex * c + frame.ey * s;
      f.ey = frame.ey * c - frame.ex * s;
    }
    f.origin = at(cx, cy);
    ShapeStyle st;
    st.radius = r * unit;
    st.color = st.top = color;
    out.shape(f, {0, 0}, {hw * unit, hh * unit}, st, alpha);
  }
  void outlined_box(float cx, float cy, float hw, float hh, float r, float w) const {
    ShapeStyle st;
    st.radius = r * unit;
    st.line = w * unit;
    // The transparent fill keeps the colour's rgb because the shader mixes outline and fill before
    // multiplying by alpha; another rgb would tint the inner edge.
    st.color = st.top = {color.r, color.g, color.b, 0};
    st.outline = color;
    out.shape(frame, {cx * unit, cy * unit}, {hw * unit, hh * unit}, st, alpha);
  }
  void disc(float cx, float cy, float r) const {
    ShapeStyle st;
    st.kind = ShapeKind::Ellipse;
    st.color = st.top = color;
    out.shape(frame, {cx * unit, cy * unit}, {r * unit, r * unit}, st, alpha);
  }
  // The band lies inside r, from r - w to r. The shader's ring distance is round, so a squashed
  // ring is drawn as an ellipse with a clear fill and an outline of width w.
  void ring(float cx, float cy, float r, float w, float rx_scale = 1) const {
    ShapeStyle st;
    st.kind = rx_scale == 1 ? ShapeKind::Ring : ShapeKind::Ellipse;
    st.line = w * unit;
    if (rx_scale == 1) {
      st.color = st.top = color;
    } else {
      st.color = st.top = {color.r, color.g, color.b, 0};
      st.outline = color;
    }
    out.shape(frame, {cx * unit, cy * unit}, {r * rx_scale * unit, r * unit}, st, alpha);
  }
  void line(float x0, float y0, float x1, float y1, float w) const { out.capsule(at(x0, y0), at(x1, y1), px(w * 0.5f), color, alpha); }
  void glyph(char32_t cp, float size) const {
    const FontAtlas::Glyph& g = font.glyph(cp);
    if (!g.drawn) return;
    float em = size * unit;
    // Centre the glyph's box on the icon.
    float cx = (g.x0 + g.x1) * 0.5f, cy = (g.y0 + g.y1) * 0.5f;
    Vec2 lo{(g.x0 - cx) * em, (g.y0 - cy) * em}, hi{(g.x1 - cx) * em, (g.y1 - cy) * em};
    // Pixels covered by the glyph field's full 0 to 1 range at the drawn size; the shader
    // multiplies by it to get an edge about one pixel wide at any scale.
    float field = 2.0f * FontAtlas::kSpread * em * frame.scale_y() / static_cast<float>(FontAtlas::kEmPixels);
    out.glyph(frame, lo, hi, {g.u0, g.v0}, {g.u1, g.v1}, field, 0.5f, color, alpha);
  }
  // Alpha is left alone, so a darker detail is as opaque as the part it lies on.
  Pen darker(float k) const { return {frame, unit, {color.r * k, color.g * k, color.b * k, color.a}, alpha, font, out}; }
};

// A hand pointing up, its fingertip at (-0.25, 1): a dark edge under the light fill.
void hand(const Pen& p) {
  // The whole dark silhouette goes down before the light one, so no dark seams show where fingers
  // meet the palm. Line widths take the full grow and half sizes take half of it, which makes the
  // border 0.07 on each side of both.
  for (const auto& [pen, grow] : {std::pair{p.darker(0.45f), 0.14f}, std::pair{p, 0.0f}}) {
    pen.line(-0.25f, -0.1f, -0.25f, 0.84f, 0.32f + grow);                          // index finger
    pen.box(0.08f, -0.45f, 0.45f + grow * 0.5f, 0.42f + grow * 0.5f, 0.22f);        // palm
    for (const auto& [x, top] : {std::pair{0.06f, 0.02f}, std::pair{0.3f, -0.02f}, std::pair{0.52f, -0.08f}})
      pen.line(x, top, x, top - 0.16f, 0.26f + grow);                               // folded fingers
    pen.line(-0.56f, -0.32f, -0.3f, -0.56f, 0.26f + grow);                         // thumb
  }
}

void home(const Pen& p) {
  p.box(0, -0.3f, 0.58f, 0.45f, 0.08f);
  p.line(-0.86f, 0.02f, 0, 0.8f, 0.24f);
  p.line(0.86f, 0.02f, 0, 0.8f, 0.24f);
  // The chimney's foot is at 0.55 - 0.2 = 0.35, on the centre line of the right roof stroke at x =
  // 0.5, so no gap shows.
  p.box(0.5f, 0.55f, 0.1f, 0.2f);
}

void gear(const Pen& p) {
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * 45.0f;
    float r = 0.68f;
    // Each tooth is turned by its own angle to face outwards. It reaches from 0.51 to 0.85, so its
    // root is buried in the ring, whose band runs from 0.28 to 0.62.
    p.box(r * std::cos(a * kDegToRad), r * std::sin(a * kDegToRad), 0.17f, 0.17f, 0.04f, a);
  }
  p.ring(0, 0, 0.62f, 0.34f);
}

void coin(const Pen& p) {
  p.disc(0, 0, 0.95f);
  Pen d = p.darker(0.78f);
  d.ring(0, 0, 0.7f, 0.1f);
  d.glyph(U'★', 1.0f);
}

void shuffle(const Pen& p) {
  const float w = 0.16f;
  p.line(-0.8f, -0.5f, -0.3f, -0.5f, w);
  p.line(-0.3f, -0.5f, 0.3f, 0.5f, w);
  p.line(0.3f, 0.5f, 0.7f, 0.5f, w);
  p.line(-0.8f, 0.5f, -0.3f, 0.5f, w);
  p.line(-0.3f, 0.5f, 0.3f, -0.5f, w);
  p.line(0.3f, -0.5f, 0.7f, -0.5f, w);
  // The strands stop at x = 0.7, short of the arrow tips at 0.82, so their round ends stay within
  // the heads.
  for (float y : {0.5f, -0.5f}) {
    p.line(0.82f, y, 0.56f, y + 0.25f, w);
    p.line(0.82f, y, 0.56f, y - 0.25f, w);
  }
}

void hint(const Pen& p) {
  p.disc(0, 0.2f, 0.58f);
  p.box(0, -0.42f, 0.26f, 0.2f, 0.06f);
  p.box(0, -0.75f, 0.18f, 0.09f, 0.08f);
}

void fire(const Pen& p) {
  p.disc(0, -0.28f, 0.6f);
  // Turned by 45 degrees, the square puts a corner near 0.12 + 0.42 * 1.41 = 0.71, above the
  // disc's top at 0.32: that is the flame's tip.
  p.box(0, 0.12f, 0.42f, 0.42f, 0.06f, 45.0f);
  p.darker(0.7f).disc(0, -0.38f, 0.3f);
}

void dice(const Pen& p) {
  p.outlined_box(0, 0, 0.82f, 0.82f, 0.2f, 0.14f);
  for (auto [x, y] : {std::pair{-0.38f, 0.38f}, {0.38f, -0.38f}, {0.0f, 0.0f}, {-0.38f, -0.38f}, {0.38f, 0.38f}})
    p.disc(x, y, 0.13f);
}

void rocket(const Pen& p) {
  // The corner radius equals the half width, so both ends of the body are half circles.
  p.box(0, 0.05f, 0.3f, 0.62f, 0.3f);
  p.box(-0.3f, -0.45f, 0.12f, 0.28f, 0.08f, -25.0f);
  p.box(0.3f, -0.45f, 0.12f, 0.28f, 0.08f, 25.0f);
  p.darker(0.7f).disc(0, 0.2f, 0.13f);
  p.line(0, -0.72f, 0, -0.92f, 0.18f);
}

void speaker(const Pen& p, bool waves) {
  p.box(-0.5f, 0, 0.16f, 0.24f, 0.04f);
  p.box(-0.2f, 0, 0.14f, 0.42f, 0.04f);
  p.line(-0.3f, 0.22f, 0.05f, 0.58f, 0.16f);
  p.line(-0.3f, -0.22f, 0.05f, -0.58f, 0.16f);
  p.line(0.05f, -0.58f, 0.05f, 0.58f, 0.16f);
  if (waves) {
    p.line(0.35f, -0.22f, 0.35f, 0.22f, 0.13f);
    p.line(0.62f, -0.45f, 0.62f, 0.45f, 0.13f);
  } else {
    p.line(0.35f, -0.3f, 0.85f, 0.3f, 0.13f);
    p.line(0.35f, 0.3f, 0.85f, -0.3f, 0.13f);
  }
}

void lock(const Pen& p) {
  // The shackle is a full ring; the body, drawn after it with its top at 0.15, covers the lower
  // part.
  p.ring(0, 0.3f, 0.4f, 0.15f);
  p.box(0, -0.3f, 0.6f, 0.45f, 0.12f);
  p.darker(0.65f).disc(0, -0.25f, 0.12f);
}

void cart(const Pen& p) {
  p.ring(0, 0.35f, 0.34f, 0.13f);
  p.box(0, -0.3f, 0.7f, 0.55f, 0.15f);
}

void globe(const Pen& p) {
  p.ring(0, 0, 0.85f, 0.13f);
  // Half as a meridian: 0.85 * 0.45 = 0.38 wide and 0.85 high, so it touches the outer ring at top
  // and bottom.
  p.ring(0, 0, 0.85f, 0.12f, 0.45f);
  p.line(-0.8f, 0, 0.8f, 0, 0.12f);
}

void wheel(const Pen& p) {
  p.ring(0, 0, 0.85f, 0.14f);
  // Each line is a whole diameter, so four of them, 45 degrees apart, make eight spokes. They end
  // at 0.75, inside the rim's band of 0.71 to 0.85.
  for (int i = 0; i < 4; ++i) {
    float a = static_cast<float>(i) * 45.0f * kDegToRad;
    p.line(-0.75f * std::cos(a), -0.75f * std::sin(a), 0.75f * std::cos(a), 0.75f * std::sin(a), 0.1f);
  }
  p.disc(0, 0, 0.2f);
}

void gift(const Pen& p) {
  p.box(0, -0.3f, 0.7f, 0.5f, 0.08f);
  p.box(0, 0.3f, 0.8f, 0.16f, 0.06f);
  Pen d = p.darker(0.7f);
  // The ribbon must follow the box and the lid to show on both; its top, -0.2 + 0.66 = 0.46, is
  // level with the lid's.
  d.box(0, -0.2f, 0.1f, 0.66f);
  p.ring(-0.22f, 0.62f, 0.2f, 0.1f);
  p.ring(0.22f, 0.62f, 0.2f, 0.1f);
}

void video(const Pen& p) {
  p.box(-0.15f, 0, 0.6f, 0.45f, 0.12f);
  p.line(0.48f, 0, 0.85f, 0.32f, 0.18f);
  p.line(0.48f, 0, 0.85f, -0.32f, 0.18f);
  p.line(0.85f, -0.32f, 0.85f, 0.32f, 0.18f);
}

}  // namespace

// Names match exactly, case included. The unknown case is reached before anything is appended, so
// the list is unchanged and the caller can draw something else.
bool draw_icon(std::string_view name, const PixelFrame& frame, Vec2 half, Color color, float alpha,
               const FontAtlas& font, DrawList& out) {
  // The smaller half size sets the unit, so a half size of 40 x 24 gives unit 24 and the icon
  // keeps its proportions, centred in the wider side.
  Pen p{frame, std::min(half.x, half.y), color, alpha, font, out};
  if (name == "home") home(p);
  else if (name == "gear" || name == "settings") gear(p);
  else if (name == "coin") coin(p);
  else if (name == "shuffle") shuffle(p);
  else if (name == "hint") hint(p);
  else if (name == "fire") fire(p);
  else if (name == "dice") dice(p);
  else if (name == "rocket") rocket(p);
  else if (name == "music") p.glyph(U'♫', 1.5f);
  else if (name == "sound" || name == "sound_on") speaker(p, true);
  else if (name == "sound_off" || name == "mute") speaker(p, false);
  else if (name == "close") {
    p.line(-0.6f, -0.6f, 0.6f, 0.6f, 0.24f);
    p.line(-0.6f, 0.6f, 0.6f, -0.6f, 0.24f);
  } else if (name == "check") {
    // Both strokes share the point (-0.2, -0.5), where their round ends form the joint.
    p.line(-0.65f, 0.0f, -0.2f, -0.5f, 0.24f);
    p.line(-0.2f, -0.5f, 0.7f, 0.55f, 0.24f);
  } else if (name == "plus") {
    p.line(-0.65f, 0, 0.65f, 0, 0.26f);
    p.line(0, -0.65f, 0, 0.65f, 0.26f);
  } else if (name == "back") {
    p.line(-0.6f, 0, 0.6f, 0, 0.22f);
    p.line(-0.6f, 0, -0.1f, 0.5f, 0.22f);
    p.line(-0.6f, 0, -0.1f, -0.5f, 0.22f);
  } else if (name == "star") p.glyph(U'★', 2.0f);
  else if (name == "hand") hand(p);
  else if (name == "lock") lock(p);
  else if (name == "cart" || name == "store" || name == "shop") cart(p);
  else if (name == "globe" || name == "language") globe(p);
  else if (name == "wheel" || name == "spin") wheel(p);
  else if (name == "gift") gift(p);
  else if (name == "video" || name == "ad") video(p);
  else return false;
  return true;
}

}  // namespace eng
