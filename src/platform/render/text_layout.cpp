#include "platform/render/text_layout.h"

#include "platform/text/utf8.h"

namespace eng {

namespace {

float advance_of(const FontAtlas& font, const std::u32string& cps, std::size_t i) {
  float a = font.glyph(cps[i]).advance;
  if (i + 1 < cps.size()) a += font.kern(cps[i], cps[i + 1]);
  return a;
}

// Width in em of cps[b, e).
float run_width(const FontAtlas& font, const std::u32string& cps, std::size_t b, std::size_t e) {
  float w = 0;
  for (std::size_t i = b; i < e; ++i) w += (i + 1 < e) ? advance_of(font, cps, i) : font.glyph(cps[i]).advance;
  return w;
}

constexpr float kLineHeight = 1.2f;  // em

struct Line {
  std::size_t b, e;  // [begin, end) code points, without the breaking space or newline
  float w;           // em
};

// Breaks `cps` at '\n' and, when max_w > 0 (em), at the spaces that keep each line within it.
void break_lines(const FontAtlas& font, const std::u32string& cps, float max_w, std::vector<Line>& lines) {
  lines.clear();
  std::size_t start = 0;
  while (start <= cps.size()) {
    std::size_t nl = cps.find(U'\n', start);
    std::size_t para_end = nl == std::u32string::npos ? cps.size() : nl;
    std::size_t b = start;
    while (true) {
      std::size_t e = para_end;
      float w = run_width(font, cps, b, e);
      if (max_w > 0 && w > max_w) {
        // Break at the last space that keeps the line within the width (or the first one).
        std::size_t best = std::u32string::npos;
        for (std::size_t i = b + 1; i < para_end; ++i) {
          if (cps[i] != U' ') continue;
          if (run_width(font, cps, b, i) <= max_w || best == std::u32string::npos) best = i;
          if (run_width(font, cps, b, i) > max_w) break;
        }
        if (best != std::u32string::npos) {
          lines.push_back({b, best, run_width(font, cps, b, best)});
          b = best + 1;
          continue;
        }
      }
      lines.push_back({b, e, w});
      break;
    }
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
}

float widest_of(const std::vector<Line>& lines) {
  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.w);
  return widest;
}

}  // namespace

void layout_text(const FontAtlas& font, const std::string& utf8, float size, Text::Align align, Vec2 rect,
                 TextBlock& out) {
  out.glyphs.clear();
  out.extent = {};
  out.size = size;
  auto decoded = text::decode(utf8);
  if (!decoded || decoded->empty() || size <= 0) return;
  const std::u32string& cps = *decoded;
  const float line_h = kLineHeight;
  // The room between the side margins (the margin is taken of the set size, so a text that
  // shrinks keeps the same clearance). A rectangle with no width or height sets no limit there.
  const float room = rect.x > 0 ? std::max(rect.x - 2 * kTextSideMargin * size, 0.5f * rect.x) : 0;
  // A rectangle too low for two lines holds a label: it never wraps, and a label wider than its
  // room or taller than its rectangle is drawn smaller until it fits.
  const bool label = rect.y > 0 && rect.y < 2 * line_h * size && cps.find(U'\n') == std::u32string::npos;
  std::vector<Line> lines;
  if (label) {
    if (room > 0) {
      const float w = run_width(font, cps, 0, cps.size()) * size;
      if (w > room) size *= room / w;
    }
    size = std::min(size, rect.y / line_h);
    break_lines(font, cps, 0, lines);
  } else {
    // Wrap to the room; while the lines overflow the rectangle, draw smaller and wrap again.
    for (int attempt = 0;; ++attempt) {
      break_lines(font, cps, room > 0 ? room / size : 0, lines);
      const float w = widest_of(lines) * size, h = static_cast<float>(lines.size()) * line_h * size;
      float k = 1;
      if (room > 0 && w > room) k = std::min(k, room / w);
      if (rect.y > 0 && h > rect.y) k = std::min(k, rect.y / h);
      if (k >= 1 || attempt == 12) break;
      // Smaller text wraps into fewer lines, so a partial step often suffices.
      size *= std::max(k, std::min(0.95f, std::sqrt(k)));
    }
  }
  out.size = size;
  const float margin = rect.x > 0 ? (rect.x - room) * 0.5f : 0;  // units, each side

  const float n = static_cast<float>(lines.size());
  out.extent = {widest_of(lines) * size, n * line_h * size};
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    float centre_y = ((n - 1) * 0.5f - static_cast<float>(li)) * line_h;
    float baseline = centre_y - font.cap_height() * 0.5f;
    float x;
    switch (align) {
      case Text::Align::Left: x = (-rect.x * 0.5f + margin) / size; break;
      case Text::Align::Right: x = (rect.x * 0.5f - margin) / size - l.w; break;
      default: x = -l.w * 0.5f; break;
    }
    for (std::size_t i = l.b; i < l.e; ++i) {
      const FontAtlas::Glyph& g = font.glyph(cps[i]);
      if (g.drawn)
        out.glyphs.push_back({{(x + g.x0) * size, (baseline + g.y0) * size},
                              {(x + g.x1) * size, (baseline + g.y1) * size},
                              {g.u0, g.v0},
                              {g.u1, g.v1}});
      x += (i + 1 < l.e) ? advance_of(font, cps, i) : g.advance;
    }
  }
}

const TextBlock& TextLayoutCache::get(const FontAtlas& font, ObjectId id, const Text& text, Vec2 rect) {
  Entry& e = entries_[id.index];
  if (e.seen != frame_) {
    e.seen = frame_;
    ++seen_this_frame_;
  }
  if (e.generation != id.generation || e.size != text.font_size() || e.align != text.align() || !(e.rect == rect) ||
      e.text != text.drawn()) {
    e.generation = id.generation;
    e.size = text.font_size();
    e.align = text.align();
    e.rect = rect;
    e.text = text.drawn();
    layout_text(font, e.text, e.size, e.align, rect, e.block);
    ++rebuilds_;
  }
  return e.block;
}

void TextLayoutCache::end_frame() {
  // Objects come and go; forget the ones not drawn this frame once they are the majority.
  if (entries_.size() > 2 * seen_this_frame_ + 64) {
    for (auto it = entries_.begin(); it != entries_.end();)
      it = it->second.seen == frame_ ? std::next(it) : entries_.erase(it);
  }
  ++frame_;
  seen_this_frame_ = 0;
}

}  // namespace eng
