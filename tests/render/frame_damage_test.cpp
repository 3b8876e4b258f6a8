// What a frame must redraw: every pixel a changed quad touched before or touches now, and (so
// that the saving is real) not the quads far from the change. Lists are built by hand, a few
// quads each, on a 540 x 960 canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/frame_damage.h"

namespace {

// A square quad: centre, half size (pixels) and a colour that tells it apart.
struct Tile {
  float x, y, half;
  uint32_t id;
};

eng::DrawList list_of(const std::vector<Tile>& tiles) {
  eng::DrawList list;
  const eng::PixelFrame pixels{{0, 0}, {1, 0}, {0, 1}};
  for (const Tile& t : tiles) {
    eng::ShapeStyle s;
    s.color = s.top = {static_cast<float>(t.id) / 255.0f, 0.5f, 0.5f, 1};
    list.shape(pixels, {t.x, t.y}, {t.half, t.half}, s, 1);
  }
  return list;
}

// The pixels the tile's quad covers (its quad is padded 1.5 px for the soft edge).
eng::PixelRect pixels_of(const Tile& t) {
  const float r = t.half + 1.5f;
  return {static_cast<int>(t.x - r), static_cast<int>(t.y - r), static_cast<int>(t.x + r + 0.999f),
          static_cast<int>(t.y + r + 0.999f)};
}

const eng::PixelRect kCanvas{0, 0, 540, 960};

bool covered(const eng::FrameDamage& d, const eng::PixelRect& box) {
  for (int y = std::max(box.y0, kCanvas.y0); y < std::min(box.y1, kCanvas.y1); ++y)
    for (int x = std::max(box.x0, kCanvas.x0); x < std::min(box.x1, kCanvas.x1); ++x) {
      bool in = false;
      for (const eng::PixelRect& r : d) in = in || (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1);
      if (!in) return false;
    }
  return true;
}

bool touched(const eng::FrameDamage& d, const eng::PixelRect& box) {
  for (const eng::PixelRect& r : d)
    if (r.overlaps(box)) return true;
  return false;
}

struct Case {
  std::string name;
  std::vector<Tile> before, after;
  std::vector<Tile> redrawn;  // tiles (of either list) whose pixels must be drawn again
  std::vector<Tile> kept;     // tiles far from every change, left alone
};

const Tile kA{60, 60, 20, 1}, kB{270, 480, 20, 2}, kC{480, 900, 20, 3}, kD{60, 900, 20, 4};

const std::vector<Case>& cases() {
  static const std::vector<Case> k = {
      {"nothing changed", {kA, kB, kC}, {kA, kB, kC}, {}, {kA, kB, kC}},
      {"a tile moved", {kA, kB, kC}, {kA, {290, 470, 20, 2}, kC}, {kB, {290, 470, 20, 2}}, {kA, kC}},
      {"a tile changed colour", {kA, kB, kC}, {kA, {270, 480, 20, 9}, kC}, {kB}, {kA, kC}},
      // An insertion shifts every later quad of the list: only the new one is drawn again.
      {"a tile was added in the middle", {kA, kB, kC, kD}, {kA, kB, {270, 200, 10, 7}, kC, kD},
       {{270, 200, 10, 7}}, {kA, kB, kC, kD}},
      {"a tile was taken out", {kA, kB, kC, kD}, {kA, kC, kD}, {kB}, {kA, kC, kD}},
      // Where they overlap the other is now on top; the rest of each looks as before.
      {"two overlapping tiles changed places", {kA, kB, {280, 490, 20, 5}, kC}, {kA, {280, 490, 20, 5}, kB, kC},
       {{275, 485, 15, 0}}, {kA, kC}},
      {"the first and the last tile changed", {kA, kB, kC}, {{60, 60, 20, 8}, kB, {480, 900, 20, 9}}, {kA, kC},
       {kB}},
  };
  return k;
}

TEST(FrameDamage, RedrawsWhatChangedAndLeavesTheRest) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    eng::FrameDamage d;
    d.compare(list_of(c.before), kCanvas);
    EXPECT_TRUE(d.full()) << "the first frame is drawn whole";
    d.compare(list_of(c.after), kCanvas);
    ASSERT_FALSE(d.full());
    EXPECT_LE(d.size(), eng::FrameDamage::kMaxRects);
    for (const Tile& t : c.redrawn) EXPECT_TRUE(covered(d, pixels_of(t))) << "tile " << t.id;
    for (const Tile& t : c.kept) EXPECT_FALSE(touched(d, pixels_of(t))) << "tile " << t.id;
    for (const eng::PixelRect& r : d) {
      EXPECT_FALSE(r.empty());
      EXPECT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= 540 && r.y1 <= 960);
      for (const eng::PixelRect& o : d) EXPECT_TRUE(&r == &o || !r.overlaps(o)) << "no pixel is drawn twice";
    }
  }
}

TEST(FrameDamage, ManyScatteredChangesFitInTheFewRectanglesAndMissNone) {
  std::vector<Tile> before, after;
  for (uint32_t i = 0; i < 12; ++i) {
    Tile t{40.0f + 40.0f * static_cast<float>(i), 30.0f + 75.0f * static_cast<float>(i), 8, i + 1};
    before.push_back(t);
    after.push_back({t.x + 3, t.y, t.half, t.id});
  }
  eng::FrameDamage d;
  d.compare(list_of(before), kCanvas);
  d.compare(list_of(after), kCanvas);
  ASSERT_FALSE(d.full());
  EXPECT_LE(d.size(), eng::FrameDamage::kMaxRects);
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_TRUE(covered(d, pixels_of(before[i])));
    EXPECT_TRUE(covered(d, pixels_of(after[i])));
  }
  for (const eng::PixelRect& r : d)
    for (const eng::PixelRect& o : d) EXPECT_TRUE(&r == &o || !r.overlaps(o));
}

TEST(FrameDamage, IsFullWhenThereIsNothingToKeepOrMostOfItChanged) {
  const std::vector<Tile> small = {kA, kB};
  struct Full {
    const char* name;
    std::vector<Tile> after;
    eng::PixelRect bounds;
    bool forget;
  };
  const Full fulls[] = {
      {"most of the canvas changed", {kA, {270, 480, 340, 2}}, kCanvas, false},
      {"the canvas moved (a resize)", small, {0, 10, 540, 970}, false},
      {"the kept pixels were lost", small, kCanvas, true},
  };
  for (const Full& f : fulls) {
    SCOPED_TRACE(f.name);
    eng::FrameDamage d;
    d.compare(list_of(small), kCanvas);
    if (f.forget) d.forget();
    d.compare(list_of(f.after), f.bounds);
    EXPECT_TRUE(d.full());
    EXPECT_EQ(d.size(), 0u);
    EXPECT_EQ(d.area(), f.bounds.area());
  }
}

TEST(FrameDamage, AQuadWithACornerThatIsNotANumberDamagesTheWholeCanvas) {
  eng::FrameDamage d;
  d.compare(list_of({kA, kB}), kCanvas);
  d.compare(list_of({kA, {std::nanf(""), 480, 20, 2}}), kCanvas);
  EXPECT_TRUE(d.full() || covered(d, kCanvas));
}

}  // namespace
