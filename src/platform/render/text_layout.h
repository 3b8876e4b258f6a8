#pragma once
// Lays out a text element's UTF-8 text in its rectangle: lines broken at '\n' and wrapped at
// spaces to the rectangle's width, kerned, each line aligned left, centred or right, the block
// centred vertically on the capital height. Every text keeps a margin of kTextSideMargin of its
// size from the rectangle's left and right edges. A rectangle too low for two lines is a label:
// it never wraps, and shrinks its text to fit the width between the margins and the height. A
// taller block that its lines would overflow (too many lines, or a word wider than the room) is
// drawn smaller until it fits. Results are cached per text object and rebuilt only when the text,
// size, alignment or rectangle change, so a steady frame lays out nothing.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/font_atlas.h"
#include "platform/scene/handle.h"
#include "platform/ui/text.h"

namespace eng {

struct PlacedGlyph {
  Vec2 lo, hi;    // local units, y up
  Vec2 uv0, uv1;  // atlas
};

/// The room a text keeps from its rectangle's left and right edges, in em of its set size.
inline constexpr float kTextSideMargin = 0.3f;

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  Vec2 extent;     // width and height of the laid-out block, local units
  float size = 0;  // the font size drawn: the text's own, or less where it had to shrink to fit
};

/// Lays out `utf8` without caching (malformed UTF-8 shows as nothing).
void layout_text(const FontAtlas& font, const std::string& utf8, float size, Text::Align align, Vec2 rect,
                 TextBlock& out);

class TextLayoutCache {
 public:
  /// The layout of `text` on object `id`, laid out again only when something it depends on changed.
  const TextBlock& get(const FontAtlas& font, ObjectId id, const Text& text, Vec2 rect);
  /// Call once per drawn frame, after drawing: forgets objects not seen for a while.
  void end_frame();
  std::size_t size() const { return entries_.size(); }
  uint64_t rebuilds() const { return rebuilds_; }

 private:
  struct Entry {
    uint32_t generation = 0;
    std::string text;
    float size = -1;
    Text::Align align = Text::Align::Center;
    Vec2 rect;
    uint64_t seen = 0;
    TextBlock block;
  };
  std::unordered_map<uint32_t, Entry> entries_;  // by object slot index
  uint64_t frame_ = 1;
  std::size_t seen_this_frame_ = 0;
  uint64_t rebuilds_ = 0;
};

}  // namespace eng
