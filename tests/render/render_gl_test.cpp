// Real frames through OpenGL ES 2 in an X window: pictures, text, lines and alpha land on the
// right pixels, a frame is one draw call, and a frame in which nothing changed draws nothing.
#include <gtest/gtest.h>

#include <cstdlib>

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

// Draws small scenes and checks the result, either by reading pixels back or by counting the
// renderer's frames and draw calls. The window, font and renderer are made once for the suite,
// while each test gets its own scene and a canvas for placing images in canvas units. A pixel test
// builds its objects, calls capture() to fill w, h and rgba, and only then reads colours through
// at(). The last test captures nothing and compares the presented-frame counter around
// step_frame() calls.
struct Pixel {
  int r, g, b;
};

class GlFrame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Static, so the log stays alive after set-up, along with the font, window and renderer that
    // were handed it.
    static eng::Log log;
    log.add_sink([](const std::string& l) { fprintf(stderr, "%s\n", l.c_str()); });
    font_ = new eng::FontAtlas;
    if (font_->load_file(eng::FontAtlas::kDefaultFont, log)) font_->bake(eng::FontAtlas::game_glyph_set());
    window_ = new eng::GlfwWindow;
    eng::GlfwWindow::Config c;
    // 270 x 480 has the 9:16 shape of the 1080 x 1920 canvas, so one window unit covers four
    // canvas units.
    c.width = 270;
    c.height = 480;
    c.vsync = false;
    // Leaving here keeps renderer_ null; SetUp then fails each test before its body runs.
    if (!window_->open(c, log)) return;
    renderer_ = new eng::Renderer(*font_);
    if (!renderer_->init(log)) return;
    renderer_->set_present([] { window_->swap_buffers(); });
    // Black gives the blend test a known background: gaps between letters read near 0 and
    // half-transparent white reads near 128.
    renderer_->set_clear_colors({0, 0, 0, 1}, {0, 0, 0, 1});
  }
  void SetUp() override {
    if (!renderer_) GTEST_FAIL() << "no OpenGL ES 2 window";
    ts.scene.camera().set_screen_size(window_->framebuffer_size());
    ts.scene.set_drawer(renderer_);
    canvas = ts.scene.create("Canvas");
    // 192 canvas units make one world unit, so the 1080 x 1920 canvas spans 5.625 x 10 world
    // units.
    ts.scene.get(canvas)->set_local_scale({1.0f / 192, 1.0f / 192, 1});
    // The renderer is shared between tests and skips unchanged frames, so a new scene must not be
    // taken for the one already shown.
    renderer_->invalidate();
  }
  void TearDown() override {
    // Detaches the scene, which ends with this test, from the renderer, which goes on to the next.
    // TearDown also runs after a failed SetUp, hence the null check.
    if (renderer_) ts.scene.set_drawer(nullptr);
  }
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
    // In a 270 x 480 viewport at the origin, canvas point (-445, 695) gives x = 23.75, cut to 23,
    // and y = 413.75, cut to 413, which is captured row 66. The point must lie inside the picture,
    // as the index is not checked.
    int x = static_cast<int>(v.x + (cx / 1080 + 0.5f) * v.width);
    int y = static_cast<int>(v.y + (cy / 1920 + 0.5f) * v.height);
    int row = h - 1 - y;  // captured rows run top down
    const uint8_t* p = &rgba[(static_cast<std::size_t>(row) * w + x) * 4];
    return {p[0], p[1], p[2]};
  }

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
  // Made first, because the checks expect the later images to cover it.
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
  auto near = [](Pixel p, int r, int g, int b) { return std::abs(p.r - r) < 12 && std::abs(p.g - g) < 12 && std::abs(p.b - b) < 12; };
  EXPECT_TRUE(near(at(-500, -900), 0, 0, 255));
  EXPECT_TRUE(near(at(-250, 500), 255, 0, 0));
  // This point is 5 units inside both edges of the square. It lies about 106 units from the centre
  // of the corner's arc, beyond the radius of 80, so the background shows.
  EXPECT_TRUE(near(at(-250 - 195, 500 + 195), 0, 0, 255)) << "a rounded corner is cut off";
  EXPECT_TRUE(near(at(-250 - 195, 500), 255, 0, 0)) << "the middle of an edge is not";
  EXPECT_TRUE(near(at(250, 500), 0, 255, 0));
  // About 198 units from the centre, beyond the radius of 150 but still inside the image's 300 x
  // 300 square.
  EXPECT_TRUE(near(at(250 + 140, 500 + 140), 0, 0, 255)) << "outside the circle";
  // The image spans y -700 to -300, so both samples sit 20 units, or 5% of its height, inside an
  // end of the black to white ramp.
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
  // Has no canvas parent, so its points and width are in world units: 0.3 is 57.6 canvas units,
  // and y = 100 is well clear of the line.
  eng::ObjectId trace = ts.scene.create("trace");
  auto& line = ts.scene.get(trace)->add<eng::Polyline>();
  line.set_points({{-2, 0, 0}, {2, 0, 0}});
  line.set_width(0.3f);
  line.set_color({0, 1, 1, 1});
  image({0, -600}, {300, 300}, {1, 1, 1, 0.5f});
  capture();
  int yellow = 0;
  // Takes 180 samples, 5 units apart, along the middle of the label.
  for (float x = -450; x < 450; x += 5)
    if (Pixel p = at(x, 600); p.r > 200 && p.g > 200 && p.b < 60) ++yellow;
  EXPECT_GT(yellow, 30) << "the letters' stems are drawn";
  EXPECT_LT(yellow, 150) << "with gaps between them";
  Pixel mid = at(0, 0);
  EXPECT_TRUE(mid.r < 30 && mid.g > 220 && mid.b > 220) << "the line crosses the middle";
  EXPECT_LT(at(0, 100).g, 30) << "and is 0.3 world units thick";
  Pixel half = at(0, -600);
  EXPECT_NEAR(half.r, 128, 6);
}

TEST_F(GlFrame, AFrameWithoutChangesDrawsNothing) {
  image({0, 0}, {500, 500}, {1, 0, 0, 1});
  // The new objects are presented here, so the baseline count is read only after this step.
  ts.scene.step_frame();
  uint64_t drawn = renderer_->stats().frames_presented;
  ts.scene.step_frame();
  ts.scene.step_frame();
  EXPECT_EQ(renderer_->stats().frames_presented, drawn);
  ts.scene.get(ts.scene.roots()[0])->child_object(0)->set_local_position({10, 0, 0});
  ts.scene.step_frame();
  EXPECT_EQ(renderer_->stats().frames_presented, drawn + 1);
}

}  // namespace
