// The font atlas and text layout: the glyphs the game shows, kerning, and where lines land.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/font_atlas.h"
#include "platform/render/text_layout.h"
#include "baked_font.h"

namespace {


TEST(FontAtlas, BakesEveryLetterOfBothLevelListsAndTheDigits) {
  ASSERT_TRUE(baked_font().loaded()) << "DejaVu Sans Bold is missing (fonts-dejavu-core)";
  for (char32_t cp : std::u32string(U"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZabcçdefgğhıijklmnoöprsştuüvyz0123456789/:+-"))
    EXPECT_TRUE(baked_font().has(cp)) << "missing U+" << std::hex << static_cast<uint32_t>(cp);
  EXPECT_FALSE(baked_font().glyph(U' ').drawn);
  EXPECT_GT(baked_font().glyph(U' ').advance, 0.1f);
  // A code point outside the set falls back to '?'.
  EXPECT_FALSE(baked_font().has(U'\u4e2d'));
  EXPECT_EQ(baked_font().glyph(U'\u4e2d').u0, baked_font().glyph(U'?').u0);
}

TEST(FontAtlas, FieldIsInsideOnTheStrokeAndOutsideAround) {
  const auto& g = baked_font().glyph(U'I');
  ASSERT_TRUE(g.drawn);
  const auto& px = baked_font().pixels();
  auto at = [&](float u, float v) {
    int x = static_cast<int>(u * baked_font().width()), y = static_cast<int>(v * baked_font().height());
    return px[static_cast<std::size_t>(y) * baked_font().width() + x];
  };
  // The middle of the I's box is on its stem; the box's corner is padding.
  EXPECT_GT(at((g.u0 + g.u1) / 2, (g.v0 + g.v1) / 2), 180);
  EXPECT_LT(at(g.u0 + 1.0f / baked_font().width(), g.v0 + 1.0f / baked_font().height()), 40);
  EXPECT_GT(baked_font().cap_height(), 0.6f);
  EXPECT_LT(baked_font().cap_height(), 0.8f);
}

TEST(FontAtlas, ABakeInStepsMakesTheSameAtlasAsOneBake) {
  eng::Log log;
  eng::FontAtlas stepped;
  ASSERT_TRUE(stepped.load_file(eng::FontAtlas::kDefaultFont, log));
  stepped.begin_bake(eng::FontAtlas::game_glyph_set());
  // Laid out at once: metrics and places are known before any field is drawn.
  EXPECT_EQ(stepped.glyph_count(), baked_font().glyph_count());
  EXPECT_EQ(stepped.glyph(U'W').advance, baked_font().glyph(U'W').advance);
  int steps = 1;
  while (!stepped.bake_step(7)) ++steps;
  EXPECT_GT(steps, 10);
  EXPECT_TRUE(stepped.bake_step(7)) << "a finished bake stays finished";
  ASSERT_EQ(stepped.width(), baked_font().width());
  ASSERT_EQ(stepped.height(), baked_font().height());
  EXPECT_TRUE(stepped.pixels() == baked_font().pixels());
  for (char32_t cp : std::u32string(U"AgĞ?")) {
    EXPECT_EQ(stepped.glyph(cp).u0, baked_font().glyph(cp).u0);
    EXPECT_EQ(stepped.glyph(cp).v1, baked_font().glyph(cp).v1);
  }
}

TEST(FontAtlas, KernsPairsTheFontKerns) { EXPECT_LT(baked_font().kern(U'A', U'V'), 0.0f); }

// One string laid out at size 100 in a rectangle of the given width, with the number of lines it
// should take.
struct LayoutCase {
  const char* name;
  std::string text;
  eng::Text::Align align;
  float rect_width;
  int lines;
};

class TextLayoutCases : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayoutCases, PlacesGlyphsInTheRectangle) {
  const LayoutCase& c = GetParam();
  eng::TextBlock b;
  eng::layout_text(baked_font(), c.text, 100, c.align, {c.rect_width, 400}, b);
  ASSERT_FALSE(b.glyphs.empty());
  EXPECT_NEAR(b.extent.y, c.lines * 120.0f, 0.5f);
  float lo = 1e9f, hi = -1e9f;
  for (const auto& g : b.glyphs) {
    lo = std::min(lo, g.lo.x);
    hi = std::max(hi, g.hi.x);
  }
  // Glyph quads include the field's padding (about 0.15 em on each side); an aligned text keeps
  // its margin from its edge.
  const float margin = eng::kTextSideMargin * 100;
  switch (c.align) {
    case eng::Text::Align::Center: EXPECT_NEAR(lo + hi, 0.0f, 12.0f); break;
    case eng::Text::Align::Left: EXPECT_NEAR(lo, -c.rect_width / 2 + margin, 20.0f); break;
    case eng::Text::Align::Right: EXPECT_NEAR(hi, c.rect_width / 2 - margin, 20.0f); break;
  }
  if (c.lines > 1) {
    EXPECT_LE(b.extent.x, c.rect_width - 2 * margin);
  }
}

// The newline case breaks at its own line break, since 2000 leaves ample room. The wrapped case
// contains none, so its three lines come from the width of 900 alone.
INSTANTIATE_TEST_SUITE_P(
    Layout, TextLayoutCases,
    ::testing::Values(LayoutCase{"centred", "LEVEL 12", eng::Text::Align::Center, 2000, 1},
                      LayoutCase{"left", "ŞİİR", eng::Text::Align::Left, 1000, 1},
                      LayoutCase{"right", "1250", eng::Text::Align::Right, 1000, 1},
                      LayoutCase{"newline", "word:\n3/5", eng::Text::Align::Center, 2000, 2},
                      LayoutCase{"wrapped", "not enough coins for this power", eng::Text::Align::Center, 900, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, CentresCapitalsOnTheMiddleOfTheRectangle) {
  eng::TextBlock b;
  eng::layout_text(baked_font(), "H", 100, eng::Text::Align::Center, {200, 200}, b);
  ASSERT_EQ(b.glyphs.size(), 1u);
  // The quad is the glyph's box plus equal padding above and below: centred on the capitals.
  EXPECT_NEAR(b.glyphs[0].lo.y + b.glyphs[0].hi.y, 0.0f, 3.0f);
}

TEST(TextLayout, ALabelTooWideShrinksToFitInsteadOfWrapping) {
  eng::TextBlock wide, narrow;
  eng::layout_text(baked_font(), "LEVEL: 1114", 52, eng::Text::Align::Center, {2000, 90}, wide);
  eng::layout_text(baked_font(), "LEVEL: 1114", 52, eng::Text::Align::Center, {200, 90}, narrow);
  EXPECT_NEAR(narrow.extent.y, wide.extent.y * narrow.extent.x / wide.extent.x, 0.5f) << "one line, smaller";
  EXPECT_NEAR(narrow.extent.x, 200 - 2 * eng::kTextSideMargin * 52, 1.0f) << "inside its margins";
  EXPECT_LT(narrow.size, 52);
}

// A block whose lines would overflow its rectangle is drawn smaller until it fits, inside the
// side margins and the height: too many lines, a word wider than the room, a low label.
TEST(TextLayout, TextThatWouldOverflowItsRectangleShrinksToFit) {
  struct Case {
    const char* name;
    std::string text;
    eng::Vec2 rect;
  };
  std::string many;
  for (int i = 0; i < 156; ++i) many += "KALEM ";
  const Case cases[] = {
      {"many lines", many, {740, 400}},
      {"long word", "SEVİYETAMAMLANDI", {300, 400}},
      {"line breaks", "LOCKED\nNEED\nLEVEL\nUP\n15", {600, 250}},
      {"low label", "PUAN VER", {600, 50}},
  };
  for (const Case& c : cases) {
    eng::TextBlock b;
    eng::layout_text(baked_font(), c.text, 60, eng::Text::Align::Center, c.rect, b);
    EXPECT_LT(b.size, 60) << c.name;
    EXPECT_LE(b.extent.x, c.rect.x - 2 * eng::kTextSideMargin * 60 + 0.5f) << c.name;
    EXPECT_LE(b.extent.y, c.rect.y + 0.5f) << c.name;
    const float room = c.rect.x - 2 * eng::kTextSideMargin * 60;
    EXPECT_TRUE(b.extent.x > 0.75f * room || b.extent.y > 0.75f * c.rect.y) << c.name << ": shrunk more than it must";
  }
}

TEST(TextLayout, MalformedTextShowsNothing) {
  eng::TextBlock b;
  eng::layout_text(baked_font(), std::string("\xC3\x28", 2), 100, eng::Text::Align::Center, {200, 200}, b);
  EXPECT_TRUE(b.glyphs.empty());
}

TEST(TextLayoutCache, LaysOutAgainOnlyWhenTheTextChanges) {
  eng::TextLayoutCache cache;
  eng::Text t;
  t.set_text("12");
  eng::ObjectId id{3, 1};
  cache.get(baked_font(), id, t, {200, 100});
  cache.get(baked_font(), id, t, {200, 100});
  EXPECT_EQ(cache.rebuilds(), 1u);
  t.set_text("13");
  cache.get(baked_font(), id, t, {200, 100});
  EXPECT_EQ(cache.rebuilds(), 2u);
  // A new object in the same slot is laid out afresh.
  cache.get(baked_font(), eng::ObjectId{3, 2}, t, {200, 100});
  EXPECT_EQ(cache.rebuilds(), 3u);
}

}  // namespace
