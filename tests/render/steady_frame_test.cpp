// A steady frame allocates nothing: once a scene has been painted, painting it again (with
// objects moving, texts unchanged) and finding what changed reuse every buffer and text layout.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/frame_damage.h"
#include "platform/render/scene_painter.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/polyline.h"
#include "platform/ui/text.h"
#include "common/counting_alloc.h"
#include "test_scene.h"

namespace {

// Builds a grid of tiles with shadows and letters, an icon and a polyline, then runs the same
// paint, end_frame and compare sequence in two counted stretches. The first covers one frame and
// must count something, which shows that the counter works; the second covers three frames with
// moved objects and must count zero.
TEST(SteadyFrame, RepaintingAMovingSceneAllocatesNothing) {
  eng::FontAtlas font;
  eng::Log log;
  ASSERT_TRUE(font.load_file(eng::FontAtlas::kDefaultFont, log));
  font.bake(eng::FontAtlas::game_glyph_set());
  TestScene ts;
  ts.scene.camera().set_screen_size({540, 960});
  eng::ObjectId canvas = ts.scene.create("Canvas");
  ts.scene.get(canvas)->set_local_scale({1.0f / 192, 1.0f / 192, 1});
  std::vector<eng::ObjectId> tiles;
  for (int i = 0; i < 40; ++i) {
    eng::ObjectId id = ts.scene.create("tile", canvas);
    eng::GameObject* o = ts.scene.get(id);
    // Eight columns and five rows, 110 canvas units apart: tile 39 is in column 7, row 4, at (370,
    // 440).
    o->set_local_position({static_cast<float>(i % 8) * 110 - 400, static_cast<float>(i / 8) * 110, 0});
    eng::Picture tile;
    tile.shape = eng::Picture::Shape::RoundedRect;
    tile.corner_radius = 18;
    o->add<eng::Image>().set_picture(tile);
    o->add<eng::Shadow>();
    eng::ObjectId label = ts.scene.create("letter", id);
    ts.scene.get(label)->add<eng::Text>().set_text("Ş");
    tiles.push_back(id);
  }
  eng::ObjectId icon = ts.scene.create("icon", canvas);
  eng::Picture gear;
  gear.shape = eng::Picture::Shape::Icon;
  gear.icon = "gear";
  ts.scene.get(icon)->add<eng::Image>().set_picture(gear);
  auto& trace = ts.scene.get(ts.scene.create("trace"))->add<eng::Polyline>();
  trace.set_points({{-1, -2, 0}, {0, -3, 0}, {1, -2, 0}});

  // These three outlive both counted stretches, so what the first frame allocates is there for
  // later ones to reuse; creating them inside the loop would defeat the test.
  eng::ScenePainter painter(font);
  eng::DrawList list;
  eng::FrameDamage damage;
  const eng::PixelRect canvas_pixels{0, 0, 540, 960};
  counting_alloc::start();
  painter.paint_scene(ts.scene, list);
  painter.end_frame();
  damage.compare(list, canvas_pixels);
  EXPECT_GT(counting_alloc::stop(), 0) << "the first frame sizes its buffers (and the count works)";
  std::size_t quads = list.quad_count();

  counting_alloc::start();
  for (int frame = 0; frame < 3; ++frame) {
    // The angles are 20, 40 and 60 degrees, so every pass changes the tiles' transforms.
    for (eng::ObjectId id : tiles) ts.scene.get(id)->set_local_euler({0, 20.0f * static_cast<float>(frame + 1), 0});
    trace.set_point(1, {0, -3.0f - 0.1f * static_cast<float>(frame), 0});
    painter.paint_scene(ts.scene, list);
    painter.end_frame();
    damage.compare(list, canvas_pixels);
  }
  EXPECT_EQ(counting_alloc::stop(), 0);
  // An unchanged quad count shows that the zero was not reached by drawing less.
  EXPECT_EQ(list.quad_count(), quads);
}

}  // namespace
