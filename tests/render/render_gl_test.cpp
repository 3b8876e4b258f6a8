// Real frames through OpenGL ES 2 in an X window: pictures, text, lines and alpha land on the
// right pixels, a frame of shapes is one draw call, a frame in which nothing changed draws
// nothing, and one that redraws only where it changed shows what a frame drawn whole shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/backends/desktop/glfw_window.h"
#include "platform/core/log.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/png_file.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/polyline.h"
#include "platform/ui/text.h"
#include "test_scene.h"

namespace {

// These tests draw through a real window and read the pixels back. The font, window and renderer
// are set up once for the suite, while each test gets its own scene and attaches it to the shared
// renderer. A test places objects, calls capture() to fill the pixel buffer, then looks up points
// by canvas position with at(). The last tests instead compare two captures of one scene: the
// frame built up by partial redraws, and the same frame drawn whole after invalidate().
struct Pixel {
  int r, g, b;
};

class GlFrame : public ::testing::Test {
 protected:
  // The order matters: the font is loaded and baked before the renderer is built on it, and the
  // window is open before the renderer starts its GL work. If the window does not open, renderer_
  // stays null and SetUp fails each test.
  static void SetUpTestSuite() {
    static eng::Log log;
    log.add_sink([](const std::string& l) { fprintf(stderr, "%s\n", l.c_str()); });
    font_ = new eng::FontAtlas;
    if (font_->load_file(eng::FontAtlas::kDefaultFont, log)) font_->bake(eng::FontAtlas::game_glyph_set());
    window_ = new eng::GlfwWindow;
    eng::GlfwWindow::Config c;
    // 270 x 480 has the canvas's 9:16 shape at a quarter of its size: when the framebuffer matches
    // the window, four canvas units make one pixel.
    c.width = 270;
    c.height = 480;
    c.vsync = false;
    if (!window_->open(c, log)) return;
    renderer_ = new eng::Renderer(*font_);
    if (!renderer_->init(log)) return;
    renderer_->set_present([] { window_->swap_buffers(); });
    // Black behind everything: the checks for dark pixels beside the line and for the
    // half-transparent square count on it.
    renderer_->set_clear_colors({0, 0, 0, 1}, {0, 0, 0, 1});
  }
  void SetUp() override {
    if (!renderer_) GTEST_FAIL() << "no OpenGL ES 2 window";
    // The renderer outlives each test, so a setting left on by an earlier one has to be put back
    // here.
    renderer_->set_window_keeps_frame(false);
    // The framebuffer's size, not the window's: the two can differ on a scaled display, and pixels
    // are read from the framebuffer.
    ts.scene.camera().set_screen_size(window_->framebuffer_size());
    ts.scene.set_drawer(renderer_);
    canvas = ts.scene.create("Canvas");
    ts.scene.get(canvas)->set_local_scale({1.0f / 192, 1.0f / 192, 1});
    // The frame the renderer remembers belongs to the previous test's scene; forgetting it makes
    // the first frame here a whole one.
    renderer_->invalidate();
  }
  void TearDown() override {
    // The scene dies with the fixture while the renderer lives on, so the link between them is cut
    // first.
    if (renderer_) ts.scene.set_drawer(nullptr);
  }
  // The position is the image's centre in canvas units. An image made later lies above the earlier
  // ones, since siblings are painted in order.
  eng::ObjectId image(eng::Vec2 at, eng::Vec2 size, eng::Color c, eng::Picture p = {}) {
    eng::ObjectId id = ts.scene.create("img", canvas);
    eng::GameObject* o = ts.scene.get(id);
    o->set_local_position({at.x, at.y, 0});
    o->set_size(size);
    auto& img = o->add<eng::Image>();
    img.set_color(c);
    img.set_picture(p);
    return id;
  }
  void capture() {
    // A failed assertion here returns from capture() alone; the calling test runs on with whatever
    // the buffer held.
    ASSERT_TRUE(renderer_->capture(ts.scene, w, h, rgba));
    ASSERT_GT(w, 0);
    // RENDER_TEST_PNG_DIR=dir keeps each captured frame for a look.
    if (const char* dir = std::getenv("RENDER_TEST_PNG_DIR")) {
      std::string err;
      eng::write_png(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png",
                     w, h, rgba, err);
    }
  }
  // A pixel at canvas units (origin at the centre, y up).
  Pixel at(float cx, float cy) const {
    eng::Viewport v = ts.scene.camera().viewport();
    // Example at 270 x 480: for (-500, -900) x is (-0.463 + 0.5) x 270 = 10 and y is (-0.469 +
    // 0.5) x 480 = 15, counted from the bottom, which is row 464 from the top. The point must be
    // inside the canvas and a capture must have been made.
    int x = static_cast<int>(v.x + (cx / 1080 + 0.5f) * v.width);
    int y = static_cast<int>(v.y + (cy / 1920 + 0.5f) * v.height);
    int row = h - 1 - y;  // captured rows run top down
    const uint8_t* p = &rgba[(static_cast<std::size_t>(row) * w + x) * 4];
    return {p[0], p[1], p[2]};
  }

  // The argument picks where the kept frame lives: true for the window's own back buffer, false
  // for the renderer's offscreen frame.
  void expect_partial_frames_match_whole_ones(bool kept);

  static eng::FontAtlas* font_;
  static eng::GlfwWindow* window_;
  static eng::Renderer* renderer_;
  TestScene ts;
  eng::ObjectId canvas;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
};

eng::FontAtlas* GlFrame::font_ = nullptr;
eng::GlfwWindow* GlFrame::window_ = nullptr;
eng::Renderer* GlFrame::renderer_ = nullptr;

TEST_F(GlFrame, PicturesLandWhereTheyArePlaced) {
  image({0, 0}, {1080, 1920}, {0, 0, 1, 1});                                           // background
  eng::Picture rounded;
  rounded.shape = eng::Picture::Shape::RoundedRect;
  rounded.corner_radius = 80;
  image({-250, 500}, {400, 400}, {1, 0, 0, 1}, rounded);
  eng::Picture circle;
  circle.shape = eng::Picture::Shape::Circle;
  image({250, 500}, {300, 300}, {0, 1, 0, 1}, circle);
  eng::Picture grad;
  grad.gradient = true;
  grad.top_color = {1, 1, 1, 1};
  image({0, -500}, {600, 400}, {0, 0, 0, 1}, grad);
  capture();
  // Each channel may be off by up to 11, which leaves room for rounding and blending but not for a
  // wrong colour.
  auto near = [](Pixel p, int r, int g, int b) { return std::abs(p.r - r) < 12 && std::abs(p.g - g) < 12 && std::abs(p.b - b) < 12; };
  EXPECT_TRUE(near(at(-500, -900), 0, 0, 255));
  EXPECT_TRUE(near(at(-250, 500), 255, 0, 0));
  // The point is 5 units inside both edges of the box. The corner's arc is centred 120 units out
  // on each axis, so the point is 75 units from it each way, a distance of 106, beyond the radius
  // of 80.
  EXPECT_TRUE(near(at(-250 - 195, 500 + 195), 0, 0, 255)) << "a rounded corner is cut off";
  EXPECT_TRUE(near(at(-250 - 195, 500), 255, 0, 0)) << "the middle of an edge is not";
  EXPECT_TRUE(near(at(250, 500), 0, 255, 0));
  // The point is within the 300 x 300 box, but 198 units from its centre, beyond the radius of
  // 150.
  EXPECT_TRUE(near(at(250 + 140, 500 + 140), 0, 0, 255)) << "outside the circle";
  // The image runs from -700 to -300, so the two points are 5% and 95% of the way up: an even
  // blend from black to white gives about 13 and 242.
  Pixel low = at(0, -680), high = at(0, -320);
  EXPECT_LT(low.r, 40);
  EXPECT_GT(high.r, 215);
  EXPECT_EQ(renderer_->stats().draw_calls, 1u);
}

TEST_F(GlFrame, TextLinesAndAlphaBlend) {
  eng::ObjectId label = ts.scene.create("label", canvas);
  ts.scene.get(label)->set_size({1000, 300});
  ts.scene.get(label)->set_local_position({0, 600, 0});
  auto& t = ts.scene.get(label)->add<eng::Text>();
  t.set_text("IIII");
  t.set_font_size(260);
  t.set_color({1, 1, 0, 1});
  eng::ObjectId trace = ts.scene.create("trace");
  auto& line = ts.scene.get(trace)->add<eng::Polyline>();
  line.set_points({{-2, 0, 0}, {2, 0, 0}});
  line.set_width(0.3f);
  line.set_color({0, 1, 1, 1});
  image({0, -600}, {300, 300}, {1, 1, 1, 0.5f});
  capture();
  int yellow = 0;
  // 180 samples along the middle of the letters. More than 30 yellow ones mean stems were hit, and
  // fewer than 150 mean they have not run together into a bar.
  for (float x = -450; x < 450; x += 5)
    if (Pixel p = at(x, 600); p.r > 200 && p.g > 200 && p.b < 60) ++yellow;
  EXPECT_GT(yellow, 30) << "the letters' stems are drawn";
  EXPECT_LT(yellow, 150) << "with gaps between them";
  Pixel mid = at(0, 0);
  EXPECT_TRUE(mid.r < 30 && mid.g > 220 && mid.b > 220) << "the line crosses the middle";
  // 0.3 world units are 57.6 canvas units, so the line reaches about 29 from its middle and a
  // point 100 above it must be dark.
  EXPECT_LT(at(0, 100).g, 30) << "and is 0.3 world units thick";
  Pixel half = at(0, -600);
  // White at half alpha over black gives 127.5 in each channel.
  EXPECT_NEAR(half.r, 128, 6);
}

TEST_F(GlFrame, AFrameWithoutChangesDrawsNothing) {
  image({0, 0}, {500, 500}, {1, 0, 0, 1});
  ts.scene.step_frame();
  // The first step has drawn the new scene; the count from here on is the baseline for the two
  // idle steps.
  uint64_t drawn = renderer_->stats().frames_presented;
  ts.scene.step_frame();
  ts.scene.step_frame();
  EXPECT_EQ(renderer_->stats().frames_presented, drawn);
  // The first root is the canvas and its first child the image. The move must cost exactly one
  // more presented frame.
  ts.scene.get(ts.scene.roots()[0])->child_object(0)->set_local_position({10, 0, 0});
  ts.scene.step_frame();
  EXPECT_EQ(renderer_->stats().frames_presented, drawn + 1);
}

// After each change a frame is drawn where it changed; read back, it must equal the same frame
// drawn whole, byte for byte, and must not have been drawn whole itself.
void GlFrame::expect_partial_frames_match_whole_ones(bool kept) {
  eng::Picture grad;
  grad.gradient = true;
  grad.top_color = {0.9f, 0.5f, 0.2f, 1};
  // A gradient over the whole canvas gives each height its own shade, so a patch that is restored
  // wrongly shows up in the comparison.
  eng::ObjectId background = image({0, 0}, {1080, 1920}, {0.1f, 0.2f, 0.5f, 1}, grad);
  eng::Picture tile;
  tile.shape = eng::Picture::Shape::RoundedRect;
  tile.corner_radius = 30;
  tile.outline_width = 6;
  tile.outline_color = {0, 0, 0, 1};
  std::vector<eng::ObjectId> tiles;
  for (int i = 0; i < 4; ++i) {
    // The centres are at -390, -130, 130 and 390, leaving gaps of 40 between tiles 220 wide. They
    // are translucent: blended a second time over old pixels, without the background being redrawn
    // first, they would come out different.
    eng::ObjectId t = image({-390.0f + 260 * static_cast<float>(i), 500}, {220, 220}, {1, 1, 1, 0.85f}, tile);
    eng::ObjectId letter = ts.scene.create("letter", t);
    ts.scene.get(letter)->set_size({220, 220});
    auto& text = ts.scene.get(letter)->add<eng::Text>();
    text.set_text(std::string(1, static_cast<char>('A' + i)));
    text.set_font_size(150);
    text.set_color({0.2f, 0.1f, 0, 1});
    tiles.push_back(t);
  }
  eng::Picture glow;
  glow.shape = eng::Picture::Shape::Glow;
  // The glow overlaps the trace, so moving or fading it forces parts of several layers to be drawn
  // again in the right order.
  eng::ObjectId light = image({0, -300}, {500, 500}, {1, 1, 0.6f, 0.7f}, glow);
  auto& trace = ts.scene.get(ts.scene.create("trace"))->add<eng::Polyline>();
  trace.set_points({{-1.5f, -1, 0}, {0, -1.5f, 0}});
  trace.set_width(0.2f);
  trace.set_color({1, 0.3f, 0.3f, 1});
  auto obj = [&](eng::ObjectId id) { return ts.scene.get(id); };
  struct Change {
    const char* what;
    std::function<void()> apply;
    bool everywhere = false;  // the change covers the whole canvas: drawn whole, rightly
  };
  // The changes run in this order and build on each other: the tile raised has just been
  // overlapped, and the last move happens over a canvas whose background is already gone.
  const Change changes[] = {
      {"the glow follows the finger", [&] { obj(light)->set_local_position({60, -260, 0}); }},
      {"the trace grows a segment", [&] { trace.set_points({{-1.5f, -1, 0}, {0, -1.5f, 0}, {1.2f, -0.4f, 0}}); }},
      {"a letter changes", [&] { obj(tiles[1])->child_object(0)->get<eng::Text>()->set_text("Z"); }},
      {"a tile moves over its neighbour", [&] { obj(tiles[2])->set_local_position({-190, 520, 0}); }},
      {"the neighbour is raised above it", [&] {
         // Leaving the canvas and coming back changes the tile's place among its siblings, and
         // with it which of the overlapping tiles is on top.
         obj(tiles[1])->set_parent({}, true);
         obj(tiles[1])->set_parent(canvas, true);
       }},
      {"a tile is hidden", [&] { obj(tiles[0])->set_active(false); }},
      {"a tile is removed", [&] { ts.scene.remove(tiles[3]); }},
      {"the glow fades", [&] { obj(light)->get<eng::Image>()->set_color({1, 1, 0.6f, 0.2f}); }},
      {"the background goes", [&] { obj(background)->set_active(false); }, true},
      {"the glow moves over the bare canvas", [&] { obj(light)->set_local_position({-100, -500, 0}); }},
  };
  renderer_->set_window_keeps_frame(kept);
  // The first frame has nothing to build on and is drawn whole; the partial redraws start from it.
  ts.scene.step_frame();
  for (const auto& [what, change, everywhere] : changes) {
    SCOPED_TRACE(what);
    const uint64_t presented = renderer_->stats().frames_presented;
    change();
    ts.scene.step_frame();  // drawn where it changed
    ts.scene.step_frame();  // (a removal shows the frame after)
    ASSERT_GT(renderer_->stats().frames_presented, presented) << "the change was drawn";
    // Read before invalidate() below, since the whole drawing that follows would count every
    // pixel.
    const uint64_t redrawn = renderer_->stats().redrawn_pixels;
    capture();  // nothing changed since: the frame as the window holds it
    // A copy, because the second capture writes into the same buffer.
    std::vector<uint8_t> partial = rgba;
    // Drops the kept frame, so the next capture shows the unchanged scene drawn from nothing and
    // serves as the reference.
    renderer_->invalidate();
    capture();
    // Fatal on a mismatch, as the loop indexes both buffers by the size of one.
    ASSERT_EQ(partial.size(), rgba.size());
    std::size_t differ = 0;
    // Adds one for each differing byte, four bytes to a pixel: a single channel off by one is
    // enough to fail.
    for (std::size_t i = 0; i < rgba.size(); ++i) differ += partial[i] != rgba[i];
    EXPECT_EQ(differ, 0u);
    const auto pixels = static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
    if (!everywhere) {
      // At 270 x 480 the limit is half of 129600 pixels. Without it, a renderer that drew
      // everything each time would pass the comparison.
      EXPECT_LT(redrawn, pixels / 2) << "the frame was not drawn whole";
    }
  }
}

TEST_F(GlFrame, AFrameRedrawnWhereItChangedInTheOffscreenFrameShowsWhatAFrameDrawnWholeShows) {
  expect_partial_frames_match_whole_ones(false);
}

TEST_F(GlFrame, AFrameRedrawnWhereItChangedInTheWindowsKeptBufferShowsWhatAFrameDrawnWholeShows) {
  // Without a back buffer that survives the swap there are no old pixels to draw over, so the case
  // is skipped instead of failed.
  if (!window_->keeps_frame()) GTEST_SKIP() << "this window does not keep its back buffer";
  expect_partial_frames_match_whole_ones(true);
}

}  // namespace
