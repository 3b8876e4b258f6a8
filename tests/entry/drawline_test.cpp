// The developer's line overlay: absent from the shipped scene, on "Main Camera" with the overlay
// switch, a red line from the lower-left corner (or the point fixed with Space) to the pointer.
#include <gtest/gtest.h>

#include "entry/drawline.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

struct Overlay : Game {
  Overlay() : Game(Tweak([](game::GameOptions& o) { o.dev_overlay = true; })) {}
  game::Drawline& line() { return *scene().component<game::Drawline>(host->roots().main_camera); }
  eng::Vec3 world(eng::Vec2 screen) { return scene().camera().screen_to_world(screen); }
  const eng::ImmediateLines::Line& drawn() {
    EXPECT_EQ(scene().immediate_lines().lines.size(), 1u);
    return scene().immediate_lines().lines.front();
  }
};

void expect_near(eng::Vec3 a, eng::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}

TEST(Drawline, OffInTheShippedScene) {
  Game g;
  EXPECT_EQ(g.scene().component<game::Drawline>(g.host->roots().main_camera), nullptr);
  g.frames(2);
  EXPECT_TRUE(g.scene().immediate_lines().lines.empty());
}

TEST(Drawline, FromTheCornerUntilSpaceThenFromThatPoint) {
  Overlay g;
  g.scene().camera().set_screen_size({540, 960});
  g.run("press btn_play");
  g.frames(1);
  const eng::Vec2 p1 = g.scene().input().position();
  EXPECT_EQ(g.drawn().color, game::Drawline::kRed);
  expect_near(g.drawn().a, g.world({0, 0}));
  expect_near(g.drawn().b, g.world(p1));
  // Space fixes the start where the pointer is now, in fractions of the screen.
  ASSERT_EQ(g.run("key space"), "ok");
  g.frames(1);
  EXPECT_NEAR(g.line().startVertex.x, p1.x / 540, 1e-6);
  EXPECT_NEAR(g.line().startVertex.y, p1.y / 960, 1e-6);
  g.run("move btn_settings");
  const eng::Vec2 p2 = g.scene().input().position();
  expect_near(g.drawn().a, g.world(p1));
  expect_near(g.drawn().b, g.world(p2));
  // The key counts in one frame only.
  g.frames(1);
  EXPECT_NEAR(g.line().startVertex.x, p1.x / 540, 1e-6);
  EXPECT_EQ(g.run("key enter"), "error: key takes one key name (space, back)");
}

TEST(Drawline, WithoutAMaterialLogsEveryFrameAndDrawsNothing) {
  Overlay g;
  g.line().mat.clear();
  g.scene().log().clear();
  g.frames(3);
  EXPECT_TRUE(g.scene().immediate_lines().lines.empty());
  int errors = 0;
  for (const std::string& l : g.scene().log().recorded()) errors += l == game::Drawline::kNoMaterial;
  EXPECT_EQ(errors, 3);
}

}  // namespace
