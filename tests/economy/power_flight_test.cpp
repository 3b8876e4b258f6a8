// The power flights step by step in the real scene: the dice group's launches and removal, the
// hint's 41 steps, the fire spinning until a cell is picked, and each target's reveal.
#include "board/animation_cell.h"
#include "economy/fire_animation.h"
#include "economy/move_tiles.h"
#include "economy/throwing_dice.h"
#include "power_game.h"

namespace {

using namespace power_test;

eng::ObjectId parent_of(Game& g, const std::string& name) {
  eng::GameObject* o = g.find(name);
  return o ? o->parent() : eng::ObjectId{};
}

TEST(PowerFlight, DiceLeaveOnSteps101To301AndTheGroupGoesOnStep362) {
  Game g;
  start(g, kFiveCells, {});
  const eng::ObjectId canvas = g.scene().find("Canvas");
  g.data().active_dices();  // step 1 runs inside the call
  const eng::ObjectId group = g.scene().find("_3Dices");
  auto* dice = g.scene().component<game::throwing_dice>(group);
  ASSERT_NE(dice, nullptr);
  const auto targets = dice->target_dices;
  EXPECT_EQ(g.state()["lettter_cell_pos"].size(), 3u);  // three of five drawn at once
  int step = 1;
  auto step_to = [&](int n) {
    g.frames(n - step);
    step = n;
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const std::string die = "dice_" + std::to_string(i);
    const eng::GameObject* cell = g.scene().get(targets[static_cast<std::size_t>(i)]);
    ASSERT_NE(cell, nullptr);
    step_to(100 * (i + 1));
    EXPECT_EQ(parent_of(g, die), group);
    step_to(100 * (i + 1) + 1);
    EXPECT_EQ(parent_of(g, die), canvas);
    EXPECT_EQ(g.scene().component<game::move_tiles>(g.scene().find(die))->target(), cell->id());
    // The cell starts turning 0.4 s after its die leaves, arrived or not.
    auto* spin = cell->get<game::animation_cell>();
    EXPECT_EQ(spin->angle, 0);
    g.frames(eng::wait_frames(0.4f) + 1);
    step += eng::wait_frames(0.4f) + 1;
    EXPECT_GT(spin->angle, 0);
  }
  step_to(361);
  EXPECT_NE(g.run("find _3Dices"), "null");
  EXPECT_FLOAT_EQ(dice->angle, 361);
  step_to(362);
  EXPECT_EQ(g.run("find _3Dices"), "null");
  EXPECT_EQ(g.scene().get(group), nullptr);
}

TEST(PowerFlight, HintSendsItsDotsOnItsFortyFirstStep) {
  Game g;
  start(g, kFiveCells, {});
  g.data().active_hint();
  ASSERT_NE(g.run("find hint_"), "null");
  const eng::ObjectId canvas = g.scene().find("Canvas");
  const eng::Vec3 centre = g.find("hint_")->position();
  EXPECT_NEAR(g.find("hint_dot_0")->position().x, centre.x, 1e-5f);  // dot 0 starts at the top
  g.frames(1);  // step 2 turns by 8 degrees, counter-clockwise: the top dot moves left
  EXPECT_LT(g.find("hint_dot_0")->position().x, centre.x - 0.01f);
  g.frames(38);  // steps 3 to 40
  EXPECT_NE(g.run("find hint_"), "null");
  EXPECT_NE(parent_of(g, "hint_dot_0"), canvas);
  g.frames(1);  // step 41: angle 320
  EXPECT_EQ(g.run("find hint_"), "null");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(parent_of(g, "hint_dot_" + std::to_string(i)), canvas) << i;
  // The dots glide to the hint's cell and go 0.2 s after arriving.
  g.run("wait 3");
  EXPECT_EQ(g.run("find hint_dot_0"), "null");
  EXPECT_EQ(g.state()["lettter_cell_pos"].size(), 5u);
}

TEST(PowerFlight, FireSpinsUntilACellIsPickedThenSendsItsDots) {
  Game g;
  start(g, kFiveCells, {{"power_fire", 1}});
  ASSERT_EQ(g.run("tap btn_power_1"), "ok");
  auto* fire = g.scene().component<game::Fire_animation>(g.scene().find("fire_"));
  ASSERT_NE(fire, nullptr);
  g.run("frames 600");
  EXPECT_NE(g.run("find fire_"), "null");
  EXPECT_GT(fire->angle, 600);
  EXPECT_TRUE(panel_shown(g, "stop_tap"));
  EXPECT_EQ(g.state()["powers"][1], 0);
  // The board takes the tap over the panel: the pick sends the dots in the same frame's step.
  ASSERT_EQ(g.run("tap 2_0"), "ok");
  EXPECT_EQ(g.run("find fire_"), "null");
  EXPECT_FALSE(panel_shown(g, "stop_tap"));
  EXPECT_FALSE(listed(g.state()["lettter_cell_pos"].get<std::vector<std::string>>(), "2_0"));
  const eng::ObjectId canvas = g.scene().find("Canvas");
  const eng::ObjectId cell = g.scene().find("2_0");
  for (int i = 0; i < 3; ++i) {
    const std::string dot = "fire_dot_" + std::to_string(i);
    EXPECT_EQ(parent_of(g, dot), canvas) << dot;
    EXPECT_EQ(g.scene().component<game::move_tiles>(g.scene().find(dot))->target(), cell) << dot;
  }
  // A later tap on a cell finds no fire and does nothing.
  ASSERT_EQ(g.run("tap 3_0"), "ok");
  EXPECT_TRUE(listed(g.state()["lettter_cell_pos"].get<std::vector<std::string>>(), "3_0"));
}

}  // namespace
