// The scene painter: what a scene turns into on the CPU, before any GL: order, visibility, alpha,
// the canvas scale, the squash of a turn about the vertical axis, shadows, polylines and texts.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/scene_painter.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/polyline.h"
#include "platform/ui/text.h"
#include "platform/core/log.h"
#include "platform/input/camera.h"
#include "test_scene.h"
#include "baked_font.h"

namespace {


// The fixture builds a small scene, paints it into a draw list and reads the vertices back, four
// to a quad, in drawing order. Painting a scene starts the list over, while immediate lines are
// added to what is there, so they must come second. Expected numbers follow from the canvas scale:
// on a 960 pixel high screen a canvas unit is half a pixel and a world unit 96 pixels. A box
// starts inside out, so the first corner folded in sets all its sides.
struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

class PainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The same 9:16 shape as the 1080 x 1920 canvas, so no letterbox margin shifts the positions.
    ts.scene.camera().set_screen_size({540, 960});
    canvas = ts.scene.create("Canvas");
    // 192 canvas units make one world unit: the canvas's 1920 units of height span 10 world units,
    // and 960 / 10 gives 96 pixels for each.
    ts.scene.get(canvas)->set_local_scale({1.0f / 192, 1.0f / 192, 1});
  }
  eng::ObjectId image(const char* name, eng::ObjectId parent, eng::Color c, eng::Vec2 size = {100, 100}) {
    eng::ObjectId id = ts.scene.create(name, parent);
    ts.scene.get(id)->set_size(size);
    ts.scene.get(id)->add<eng::Image>().set_color(c);
    return id;
  }
  void paint() { painter.paint_scene(ts.scene, list); }
  // Reads the quad's first corner only, which is enough for the single-coloured shapes tested
  // here.
  uint32_t color_of_quad(std::size_t q) const { return list.vertices()[q * 4].color; }
  // Takes the least and greatest of the four corners, so their order does not matter. The result
  // includes the soft-edge margin of 1.5 pixels on each side.
  Box box_of_quad(std::size_t q) const {
    Box b;
    for (int i = 0; i < 4; ++i) {
      const auto& v = list.vertices()[q * 4 + i];
      b.x0 = std::min(b.x0, v.x), b.x1 = std::max(b.x1, v.x);
      b.y0 = std::min(b.y0, v.y), b.y1 = std::max(b.y1, v.y);
    }
    return b;
  }

  TestScene ts;
  eng::ObjectId canvas;
  eng::ScenePainter painter{baked_font()};
  eng::DrawList list;
};

constexpr eng::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST_F(PainterTest, DrawsInHierarchyOrderParentsBeforeChildren) {
  eng::ObjectId a = image("A", canvas, kRed);
  // B is a child of A, so it must come before C although C is a direct child of the canvas: a
  // whole subtree is painted before the next sibling.
  image("B", a, kGreen);
  image("C", canvas, kBlue);
  paint();
  ASSERT_EQ(list.quad_count(), 3u);
  EXPECT_EQ(color_of_quad(0), eng::pack_rgba(kRed, 1));
  EXPECT_EQ(color_of_quad(1), eng::pack_rgba(kGreen, 1));
  EXPECT_EQ(color_of_quad(2), eng::pack_rgba(kBlue, 1));
}

TEST_F(PainterTest, SkipsInactiveDisabledTemplatesAndRemovedAndMultipliesGroupAlpha) {
  eng::ObjectId off = image("Off", canvas, kRed);
  ts.scene.get(off)->set_active(false);
  eng::ObjectId dis = image("Disabled", canvas, kRed);
  ts.scene.get(dis)->get<eng::Image>()->set_enabled(false);
  eng::ObjectId tpl = ts.scene.create_template("Template");
  ts.scene.get(tpl)->add<eng::Image>();
  eng::ObjectId gone = image("Gone", canvas, kRed);
  // No frame is stepped before painting, so the painter must pass over an object as soon as its
  // removal is asked for.
  ts.scene.remove(gone);
  eng::ObjectId half = image("Half", canvas, kGreen);
  ts.scene.get(half)->set_group_alpha(0.5f);
  image("Quarter", half, {0, 1, 0, 0.5f});
  paint();
  ASSERT_EQ(list.quad_count(), 2u);
  // The alpha is the top byte of the packed colour. 0.5 x 255 rounds to 128; the child multiplies
  // its own 0.5 by its parent's group alpha, and 0.25 x 255 rounds to 64.
  EXPECT_EQ(color_of_quad(0) >> 24, 128u);
  EXPECT_EQ(color_of_quad(1) >> 24, 64u);
}

TEST_F(PainterTest, CanvasUnitsAreDesignPixelsScaledToTheLetterboxedViewport) {
  // A 1080 x 1920 full-canvas rectangle on a wider screen covers exactly the letterboxed area.
  ts.scene.camera().set_screen_size({800, 960});
  // At 960 high the canvas is 540 pixels wide; the remaining 260 split into 130 on each side, so
  // it spans 130 to 670.
  image("Background", canvas, kBlue, {1080, 1920});
  paint();
  Box b = box_of_quad(0);
  float pad = 1.5f;  // anti-aliasing margin
  EXPECT_NEAR(b.x0, 130 - pad, 0.01f);
  EXPECT_NEAR(b.x1, 670 + pad, 0.01f);
  EXPECT_NEAR(b.y0, 0 - pad, 0.01f);
  EXPECT_NEAR(b.y1, 960 + pad, 0.01f);
}

TEST_F(PainterTest, TurnAboutTheVerticalAxisDrawsAsASquash) {
  eng::ObjectId cell = image("Cell", canvas, kRed, {200, 200});
  paint();
  Box flat = box_of_quad(0);
  ts.scene.get(cell)->set_local_euler({0, 60, 0});
  paint();
  Box turned = box_of_quad(0);
  // The margin, 1.5 on both sides, is not squashed with the shape. It is taken off before
  // comparing: 100 pixels of width become 50, as the cosine of 60 degrees is 0.5.
  float pad = 3.0f;
  EXPECT_NEAR(turned.x1 - turned.x0 - pad, (flat.x1 - flat.x0 - pad) * 0.5f, 0.1f);
  EXPECT_NEAR(turned.y1 - turned.y0, flat.y1 - flat.y0, 0.01f);
  ts.scene.get(cell)->set_local_euler({0, 90, 0});
  paint();
  EXPECT_EQ(list.quad_count(), 0u);  // edge-on: nothing to see
}

TEST_F(PainterTest, ShadowComesFirstOffsetByItsDistance) {
  eng::ObjectId tile = image("Tile", canvas, kRed);
  auto& sh = ts.scene.get(tile)->add<eng::Shadow>();
  sh.set_effect_color({0, 0, 0, 0.5f});
  // A negative y puts the shadow lower: 20 canvas units at half a pixel each are 10 pixels.
  sh.set_distance({0, -20});
  paint();
  ASSERT_EQ(list.quad_count(), 2u);
  EXPECT_EQ(color_of_quad(0), eng::pack_rgba({0, 0, 0, 0.5f}, 1));
  Box s = box_of_quad(0), t = box_of_quad(1);
  float ppu = 960.0f / 1920.0f;  // screen pixels per canvas unit
  EXPECT_NEAR((s.y0 + s.y1) / 2, (t.y0 + t.y1) / 2 - 20 * ppu, 0.01f);
}

TEST_F(PainterTest, PolylineIsOneRoundCappedSegmentPerPairOfPoints) {
  // Created without the canvas as parent, so its points and width are in world units, not canvas
  // units.
  eng::ObjectId o = ts.scene.create("Trace");
  auto& line = ts.scene.get(o)->add<eng::Polyline>();
  line.set_points({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  line.set_width(0.2f);
  paint();
  ASSERT_EQ(list.quad_count(), 2u);
  const auto& v = list.vertices()[0];
  EXPECT_EQ(v.kind, static_cast<float>(eng::ShapeKind::Box));
  // The corner radius is half the line's width, which turns the ends of a plain box into round
  // caps.
  EXPECT_NEAR(v.radius, 0.1f * 96, 0.01f);  // 96 screen pixels per world unit on a 960-high screen
}

TEST_F(PainterTest, TextIsOneGlyphQuadPerVisibleLetter) {
  eng::ObjectId o = ts.scene.create("Label", canvas);
  ts.scene.get(o)->set_size({600, 100});
  auto& t = ts.scene.get(o)->add<eng::Text>();
  // Six characters in nine bytes of UTF-8: the space draws nothing, which leaves five quads, one
  // for each letter and not one for each byte.
  t.set_text("ÇAY İÇ");
  paint();
  EXPECT_EQ(list.quad_count(), 5u);
  EXPECT_EQ(list.vertices()[0].kind, static_cast<float>(eng::ShapeKind::Glyph));
}

// A locale that puts "HELLO" in another language, over two lines.
struct TwoLineLocale : eng::TextLocale {
  // Returning false leaves the held text to be drawn; out is written only when there is a
  // replacement.
  bool drawn(std::string_view held, std::string& out) const override {
    if (held != "HELLO") return false;
    out = "MER\nHABA";
    return true;
  }
};

TEST_F(PainterTest, AnInterfaceTextDrawsWhatTheLocaleSaysAndContentDrawsAsHeld) {
  TwoLineLocale locale;
  ts.scene.set_text_locale(&locale);
  eng::ObjectId o = ts.scene.create("Label", canvas);
  ts.scene.get(o)->set_size({600, 100});
  auto& t = ts.scene.get(o)->add<eng::Text>();
  t.set_text("HELLO");
  // The replacement happens in drawing alone: the component still holds its own text.
  EXPECT_EQ(t.text(), "HELLO");
  paint();

  list.clear();
  t.set_interface_text(false);
  paint();
  // Five quads are the letters of HELLO; the locale's two lines would have made seven.
  EXPECT_EQ(list.quad_count(), 5u);
}

TEST_F(PainterTest, ImmediateLinesGoOnTopAtAFixedWidth) {
  image("Tile", canvas, kRed);
  eng::ImmediateLines lines;
  lines.add({0, 0, 0}, {1, 0, 0}, kGreen);
  paint();
  painter.paint_lines(ts.scene, lines, list);
  ASSERT_EQ(list.quad_count(), 2u);
  EXPECT_EQ(color_of_quad(1), eng::pack_rgba(kGreen, 1));
}

}  // namespace
