#include "app/app_icon.h"

#include <algorithm>
#include <cmath>

#include "platform/render/font_atlas.h"
#include "scene/theme.h"

namespace app {

namespace {

// A colour with straight alpha, as PNG stores it.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

// `top` laid over `under` where `k` (0..1) of the pixel is covered.
Rgba over(Rgba under, eng::Color top, float k) {
  const float a = top.a * k;
  const float out = a + under.a * (1 - a);
  if (out <= 0) return {};
  auto mix = [&](float t, float u) { return (t * a + u * under.a * (1 - a)) / out; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), out};
}

eng::Color lerp(eng::Color p, eng::Color q, float t) {
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

// Signed distances in pixels, positive outside; a shape covers 0.5 - d of a pixel.
float covered(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

float circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float rounded_square(float x, float y, float c, float half, float corner) {
  const float qx = std::abs(x - c) - half + corner, qy = std::abs(y - c) - half + corner;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - corner;
}

float capsule(float x, float y, float ax, float ay, float bx, float by, float r) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * t, py - dy * t) - r;
}

// The atlas's distance field at (u, v), bilinear, in atlas pixels, positive inside the glyph.
float atlas_inside(const eng::FontAtlas& font, float u, float v) {
  const int w = font.width(), h = font.height();
  const float fx = u * static_cast<float>(w) - 0.5f, fy = v * static_cast<float>(h) - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  auto at = [&](int x, int y) {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return static_cast<float>(
        font.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)]);
  };
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
  return (top + (bottom - top) * ty - 128.0f) / 127.0f * eng::FontAtlas::kSpread;
}

// How much of pixel (x, y) the letter `cp` covers, drawn `em` pixels high, centred on (cx, cy).
float letter(const eng::FontAtlas& font, char32_t cp, float em, float cx, float cy, float x, float y) {
  const eng::FontAtlas::Glyph& g = font.glyph(cp);
  if (!g.drawn) return 0;
  const float pen = cx - (g.x0 + g.x1) * 0.5f * em;
  const float baseline = cy + font.cap_height() * 0.5f * em;  // y down
  const float ex = (x - pen) / em, ey = (baseline - y) / em;
  if (ex < g.x0 || ex > g.x1 || ey < g.y0 || ey > g.y1) return 0;
  const float u = g.u0 + (ex - g.x0) / (g.x1 - g.x0) * (g.u1 - g.u0);
  const float v = g.v0 + (g.y1 - ey) / (g.y1 - g.y0) * (g.v1 - g.v0);
  return covered(-atlas_inside(font, u, v) * em / static_cast<float>(eng::FontAtlas::kEmPixels));
}

}  // namespace

std::vector<uint8_t> paint_app_icon(int size, bool maskable, const eng::FontAtlas& font) {
  const float n = static_cast<float>(size);
  const float c = n * 0.5f;
  // The wheel's disc; a maskable icon keeps it inside the safe circle (radius 0.4 of the side).
  const float disc = n * (maskable ? 0.36f : 0.40f);
  const float ring = disc * 0.58f, button = disc * 0.34f, line = disc * 0.07f, em = button * 1.15f;
  // Letter buttons at the top, bottom right and bottom left, as a three-letter wheel sits; the
  // line spells R, O, W.
  const float cos30 = 0.8660254f;
  struct Button {
    char32_t letter;
    float x, y;
  };
  const Button buttons[] = {
      {U'W', c, c - ring}, {U'O', c + ring * cos30, c + ring * 0.5f}, {U'R', c - ring * cos30, c + ring * 0.5f}};
  const Button& r = buttons[2];
  const Button& o = buttons[1];
  const Button& w = buttons[0];

  std::vector<uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  for (int py = 0; py < size; ++py) {
    const float y = static_cast<float>(py) + 0.5f;
    const eng::Color ground = lerp(theme::kBackgroundTop, theme::kBackgroundBottom, y / n);
    for (int px = 0; px < size; ++px) {
      const float x = static_cast<float>(px) + 0.5f;
      Rgba p;
      p = over(p, ground, maskable ? 1.0f : covered(rounded_square(x, y, c, c, n * 0.2f)));
      p = over(p, theme::kWheelDiscColor, covered(circle(x, y, c, c, disc)));
      const float trail = std::min(capsule(x, y, r.x, r.y, o.x, o.y, line), capsule(x, y, o.x, o.y, w.x, w.y, line));
      p = over(p, theme::kAccent, covered(trail));
      for (const Button& b : buttons) {
        const float d = circle(x, y, b.x, b.y, button);
        if (d > 1) continue;
        p = over(p, theme::kLetterButton, covered(d));
        p = over(p, theme::kLetterText, letter(font, b.letter, em, b.x, b.y, x, y));
      }
      uint8_t* out =
          &rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(size) + static_cast<std::size_t>(px)) * 4];
      const float ch[] = {p.r, p.g, p.b, p.a};
      for (int k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>(std::lround(std::clamp(ch[k], 0.0f, 1.0f) * 255.0f));
    }
  }
  return rgba;
}

}  // namespace app
