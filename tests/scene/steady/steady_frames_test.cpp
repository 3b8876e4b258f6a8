// The frames of the level's finish and of the first level's hand allocate nothing: the
// celebration's stars and glow, and the hand over the wheel, move pieces the scene builder made.
#include <gtest/gtest.h>

#include "common/counting_alloc.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

TEST(SteadyFrames, TheCelebrationAndTheHandAllocateNothingAFrame) {
  Game g;
  g.play();
  g.frames(60);  // past the first second of the board, when other parts settle in
  ASSERT_TRUE(g.active("hand_hint"));
  counting_alloc::start();
  g.frames(60);
  EXPECT_EQ(counting_alloc::stop(), 0) << "frames of the hand";

  for (const std::string& w : g.state()["word_list"].get<std::vector<std::string>>()) {
    ASSERT_EQ(g.run("spell " + w), "ok");
    g.run("wait 1.3");
    if (g.active("Lev_panel")) break;
  }
  for (int i = 0; i < 300 && !g.active("Lev_panel"); ++i) g.frames(1);
  ASSERT_TRUE(g.active("celebration"));
  g.frames(2);  // the frame the panel came up in sets it going
  counting_alloc::start();
  g.frames(40);  // inside the celebration, before the pay's delayed call
  EXPECT_EQ(counting_alloc::stop(), 0) << "frames of the celebration";
  EXPECT_TRUE(g.active("celebration"));
}

}  // namespace
