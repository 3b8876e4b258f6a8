/*
 * Turns a TrueType font into one atlas of distance fields, with glyph metrics and kerning in em
 * units. A font is loaded first, then begin_bake() gives each code point a slot and lays out the
 * atlas, and bake_step() draws the glyphs in portions until it returns true. The slot is the
 * shared index into the glyph, font index and kerning tables. Loading another font does not
 * rebuild those tables, so a new bake must follow it.
 */
#include "platform/render/font_atlas.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>

#include <stb/stb_truetype.h>

#include "platform/core/log.h"
#include "platform/render/sdf.h"

namespace eng {

namespace {
constexpr char32_t kSlotLimit = 0x2800;  // code points below this have a direct slot entry
// Marks a pair not looked up yet, so that a real kerning of 0 can be cached too.
constexpr int16_t kUnknownKern = INT16_MIN;
constexpr int kAtlasWidth = 512;
constexpr int kPad = 7;  // atlas pixels around each glyph (>= spread, so fields never touch)

// A drawn glyph waiting for its place: its slot, its padded size and its bitmap box's corner.
struct PendingGlyph {
  // w and h include kPad on both sides, while ix0 and iy0 are the corner of the unpadded bitmap.
  int slot, w, h, ix0, iy0;
};

// Shelf packing, tallest first: each glyph's corner in the atlas, and the height they take.
int pack_shelves(const std::vector<PendingGlyph>& pending, std::vector<std::pair<int, int>>& at) {
  // Indexes are sorted instead of the glyphs, so that `at` stays parallel to `pending`.
  std::vector<std::size_t> order(pending.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return pending[a].h > pending[b].h; });
  at.assign(pending.size(), {});
  int x = 0, y = 0, shelf = 0;
  for (std::size_t i : order) {
    // A glyph that would cross the right edge opens a new shelf below the tallest glyph of this
    // one: after a 300 pixel wide glyph, another of 300 would end at 600, past 512, and starts at
    // x = 0.
    if (x + pending[i].w > kAtlasWidth) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    at[i] = {x, y};
    x += pending[i].w;
    shelf = std::max(shelf, pending[i].h);
  }
  return y + shelf;
}

// The glyph's quad in em units and its corners in the atlas (`width` by `height` pixels).
void place_quad(FontAtlas::Glyph& g, const PendingGlyph& p, int ax, int ay, int width, int height) {
  const float inv_em = 1.0f / FontAtlas::kEmPixels;
  // Bitmap boxes are y down from the baseline; quads are y up.
  g.x0 = static_cast<float>(p.ix0 - kPad) * inv_em;
  g.x1 = static_cast<float>(p.ix0 - kPad + p.w) * inv_em;
  // With iy0 = -30 and a padded height of 44, the top is 37 pixels above the baseline and the
  // bottom 7 below it, before scaling to ems.
  g.y1 = static_cast<float>(-(p.iy0 - kPad)) * inv_em;
  g.y0 = static_cast<float>(-(p.iy0 - kPad + p.h)) * inv_em;
  g.u0 = static_cast<float>(ax) / static_cast<float>(width);
  g.u1 = static_cast<float>(ax + p.w) / static_cast<float>(width);
  g.v0 = static_cast<float>(ay) / static_cast<float>(height);
  g.v1 = static_cast<float>(ay + p.h) / static_cast<float>(height);
}
}  // namespace

struct FontAtlas::Font {
  // stb_truetype keeps a pointer into these bytes, so they must live, unchanged, as long as
  // `info`.
  std::vector<uint8_t> ttf;
  stbtt_fontinfo info{};
};

// The glyphs laid out but not drawn yet: their boxes, places, and the next one to draw.
struct FontAtlas::Baking {
  std::vector<PendingGlyph> pending;
  std::vector<std::pair<int, int>> at;
  std::size_t next = 0;
  std::vector<uint8_t> coverage, field;
  SdfScratch scratch;
};

FontAtlas::FontAtlas() = default;
FontAtlas::~FontAtlas() = default;

bool FontAtlas::load_file(const std::string& path, Log& log) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    log.line("font: cannot read " + path);
    return false;
  }
  std::vector<uint8_t> data;
  uint8_t buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
  std::fclose(f);
  return load_memory(std::move(data), log);
}

bool FontAtlas::load_memory(std::vector<uint8_t> ttf, Log& log) {
  auto font = std::make_unique<Font>();
  font->ttf = std::move(ttf);
  // Empty data takes the same failure path as a bad font, without being handed to the parser.
  int offset = font->ttf.empty() ? -1 : stbtt_GetFontOffsetForIndex(font->ttf.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&font->info, font->ttf.data(), offset)) {
    log.line("font: not a TrueType font");
    return false;
  }
  // Replaced only after the new font has parsed, so a failed load keeps the former one.
  font_ = std::move(font);
  // With an em of one pixel, font units times scale_ are ems, and the metrics fit any text size.
  scale_ = stbtt_ScaleForMappingEmToPixels(&font_->info, 1.0f);
  int asc, desc, gap;
  stbtt_GetFontVMetrics(&font_->info, &asc, &desc, &gap);
  ascent_ = static_cast<float>(asc) * scale_;
  descent_ = static_cast<float>(desc) * scale_;
  line_gap_ = static_cast<float>(gap) * scale_;
  int x0, y0, x1, y1;
  if (stbtt_GetCodepointBox(&font_->info, 'H', &x0, &y0, &x1, &y1)) cap_height_ = static_cast<float>(y1) * scale_;
  return true;
}

std::u32string FontAtlas::game_glyph_set() {
  std::u32string s;
  for (char32_t c = 0x20; c < 0x7f; ++c) s += c;
  // Starts at 0xa0 because 0x7f to 0x9f are control codes.
  for (char32_t c = 0xa0; c <= 0xff; ++c) s += c;
  // Turkish letters beyond Latin-1, a few more of Latin Extended-A, typographic marks and the
  // symbols the screens use.
  s += U"ĞğİıŞşŒœ–—‘’“”•…←↑→↓↺↻⇄⇆★☆✓✔✕✗♪♫⚙⌂▶";
  return s;
}

void FontAtlas::bake(std::u32string_view codepoints) {
  begin_bake(codepoints);
  while (!bake_step(SIZE_MAX)) {
  }
}

// Drops any unfinished bake and the former tables. Without a font it stops there, and bake_step()
// reports completion at once.
void FontAtlas::begin_bake(std::u32string_view codepoints) {
  baking_.reset();
  glyphs_.clear();
  glyph_index_.clear();
  slot_of_.assign(kSlotLimit, -1);
  if (!font_) return;
  const stbtt_fontinfo& info = font_->info;
  const float px_scale = scale_ * kEmPixels;

  auto baking = std::make_unique<Baking>();
  std::vector<PendingGlyph>& pending = baking->pending;
  for (char32_t cp : codepoints) {
    // Repeated code points keep their first slot.
    if (cp >= kSlotLimit || slot_of_[cp] >= 0) continue;
    int gi = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    // Index 0 is the font's missing glyph. Such code points get no slot, except the space, which
    // needs an advance even then.
    if (gi == 0 && cp != ' ') continue;
    int slot = static_cast<int>(glyphs_.size());
    slot_of_[cp] = static_cast<int16_t>(slot);
    glyph_index_.push_back(gi);
    Glyph g;
    int adv, lsb;
    stbtt_GetGlyphHMetrics(&info, gi, &adv, &lsb);
    g.advance = static_cast<float>(adv) * scale_;
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&info, gi, px_scale, px_scale, &x0, &y0, &x1, &y1);
    // Blank glyphs such as the space keep their slot and advance but take no atlas room.
    if (x1 > x0 && y1 > y0 && !stbtt_IsGlyphEmpty(&info, gi)) {
      g.drawn = true;
      // A 20 by 30 bitmap becomes 34 by 44 with 7 pixels on each side.
      pending.push_back({slot, x1 - x0 + 2 * kPad, y1 - y0 + 2 * kPad, x0, y0});
    }
    glyphs_.push_back(g);
  }
  fallback_ = slot('?');

  const int needed = pack_shelves(pending, baking->at);
  // Doubles from 64 until the shelves fit: 300 rows needed give a height of 512.
  height_ = 64;
  while (height_ < needed) height_ *= 2;
  width_ = kAtlasWidth;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  // One entry for each ordered pair of slots, so 200 glyphs take 40000.
  kern_cache_.assign(glyphs_.size() * glyphs_.size(), kUnknownKern);
  baking_ = std::move(baking);
}

// Draws at most `count` glyphs and returns true once none are left. Until its turn comes, a glyph
// has its advance but no quad or pixels.
bool FontAtlas::bake_step(std::size_t count) {
  if (!baking_) return true;
  Baking& b = *baking_;
  const float px_scale = scale_ * kEmPixels;
  for (; b.next < b.pending.size() && count > 0; ++b.next, --count) {
    const PendingGlyph& p = b.pending[b.next];
    // Cleared for each glyph because the buffer is reused and the rasteriser leaves the padding
    // untouched.
    b.coverage.assign(static_cast<std::size_t>(p.w) * p.h, 0);
    b.field.resize(b.coverage.size());
    // Drawing starts kPad rows down and kPad columns in, with the padded width as the stride: for
    // a width of 34 that is byte 7 * 34 + 7 = 245.
    stbtt_MakeGlyphBitmap(&font_->info, b.coverage.data() + kPad * p.w + kPad, p.w - 2 * kPad, p.h - 2 * kPad, p.w,
                          px_scale, px_scale, glyph_index_[static_cast<std::size_t>(p.slot)]);
    coverage_to_sdf(b.coverage.data(), p.w, p.h, kSpread, b.field.data(), b.scratch);
    auto [ax, ay] = b.at[b.next];
    for (int row = 0; row < p.h; ++row)
      std::copy_n(b.field.data() + static_cast<std::size_t>(row) * p.w, p.w,
                  pixels_.data() + static_cast<std::size_t>(ay + row) * width_ + ax);
    place_quad(glyphs_[static_cast<std::size_t>(p.slot)], p, ax, ay, width_, height_);
  }
  if (b.next < b.pending.size()) return false;
  baking_.reset();
  return true;
}

int FontAtlas::slot(char32_t cp) const {
  // The table is empty before the first begin_bake(), so every code point is then unknown.
  if (cp >= slot_of_.size()) return -1;
  return slot_of_[cp];
}

bool FontAtlas::has(char32_t cp) const { return slot(cp) >= 0; }

const FontAtlas::Glyph& FontAtlas::glyph(char32_t cp) const {
  static const Glyph kNone{};
  int s = slot(cp);
  // Unknown code points show as '?'; if that has no slot either, the empty glyph is returned.
  if (s < 0) s = fallback_;
  return s < 0 ? kNone : glyphs_[static_cast<std::size_t>(s)];
}

float FontAtlas::kern(char32_t a, char32_t b) const {
  int sa = slot(a), sb = slot(b);
  if (sa < 0 || sb < 0 || !font_) return 0;
  // The row is the left glyph and the column the right one, as kerning depends on their order.
  int16_t& k = kern_cache_[static_cast<std::size_t>(sa) * glyphs_.size() + static_cast<std::size_t>(sb)];
  // Cached in font units, which are whole numbers, and scaled to ems on return.
  if (k == kUnknownKern)
    k = static_cast<int16_t>(stbtt_GetGlyphKernAdvance(&font_->info, glyph_index_[static_cast<std::size_t>(sa)],
                                                       glyph_index_[static_cast<std::size_t>(sb)]));
  return static_cast<float>(k) * scale_;
}

}  // namespace eng
