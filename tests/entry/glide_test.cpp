// The glides of pieces (move_tiles) and of the rocket (rocket_animation), frame by frame.
#include <gtest/gtest.h>

#include "economy/move_tiles.h"
#include "economy/rocket_animation.h"
#include "platform/scene/game_object.h"
#include "platform/time/wait.h"
#include "platform/test_scene.h"

using namespace game;

namespace {

// Each test gets its own launched scene and advances it by hand, so every frame count below is
// exact. `s` refers into `t` and must stay declared after it.
struct GlideTest : ::testing::Test {
  TestScene t;
  eng::Scene& s = t.scene;
  void SetUp() override { s.launch(); }

  // Returns the id, not a pointer, because the tests look the object up again after its removal
  // and expect null.
  eng::ObjectId make(const char* name, eng::Vec3 at) {
    eng::ObjectId id = s.create(name);
    s.get(id)->set_position(at);
    return id;
  }
};

TEST_F(GlideTest, PieceStepsAtMostATenthAFrameThenStopsRenamesAndGoes) {
  eng::ObjectId cell = make("1_0", {0.25f, 0, 0});
  eng::ObjectId piece = make("spark", {0, 0, 0});
  auto& mover = s.get(piece)->add<move_tiles>();
  mover.active_move(cell);
  // The target is 0.25 away: two full steps of 0.1, then a last one cut to 0.05 so the piece does
  // not overshoot.
  const float expected[] = {0.1f, 0.2f, 0.25f};
  for (float x : expected) {
    s.step_frame();
    EXPECT_NEAR(s.get(piece)->position().x, x, 1e-6f);
    EXPECT_TRUE(mover.ismove);
  }
  // Arrival is noticed one frame after the landing step, which is why `ismove` still holds in the
  // loop's last pass.
  s.step_frame();  // the fourth frame finds it there
  EXPECT_FALSE(mover.ismove);
  EXPECT_FALSE(mover.enabled());
  EXPECT_EQ(s.get(piece)->name(), "0000");
  // The removal wait runs from the frame that noticed the arrival: the piece outlives all but the
  // last of its frames.
  s.step_frames(eng::wait_frames(0.2f) - 1);
  EXPECT_NE(s.get(piece), nullptr);
  s.step_frame();
  EXPECT_EQ(s.get(piece), nullptr);
}

TEST_F(GlideTest, PieceKeptWhenNotToBeDestroyedAndFollowsAMovingTarget) {
  eng::ObjectId cell = make("2_0", {0.05f, 0, 0});
  eng::ObjectId piece = make("dot", {0, 0, 0});
  auto& mover = s.get(piece)->add<move_tiles>();
  mover.destroy_Object = false;
  mover.active_move(cell);
  s.step_frame();
  // The piece already stands on the cell, but its arrival is not yet noticed, so the glide is
  // still open. The new gap of 0.3 takes three steps and one more frame to stop, well within the
  // ten below.
  s.get(cell)->set_position({0.05f, 0.3f, 0});  // the target moves; the piece follows
  s.step_frames(10);
  EXPECT_FALSE(mover.ismove);
  EXPECT_NEAR(s.get(piece)->position().y, 0.3f, 1e-6f);
  s.step_frames(60);
  ASSERT_NE(s.get(piece), nullptr);
  EXPECT_EQ(s.get(piece)->name(), "0000");
}

TEST_F(GlideTest, PieceWhoseTargetIsRemovedStopsAndRemovesItself) {
  eng::ObjectId cell = make("0_0", {3, 0, 0});
  eng::ObjectId piece = make("spark", {0, 0, 0});
  auto& mover = s.get(piece)->add<move_tiles>();
  mover.active_move(cell);
  s.step_frames(2);
  s.remove(cell);  // the board cleared under the flight
  // Losing the target skips the wait that follows a normal arrival; the piece may be gone or only
  // marked for removal after this frame.
  s.step_frame();
  EXPECT_EQ(s.get(cell), nullptr);
  EXPECT_TRUE(s.get(piece) == nullptr || s.get(piece)->pending_removal());
  s.step_frame();
  EXPECT_EQ(s.get(piece), nullptr);
}

TEST_F(GlideTest, ActiveMoveStrFindsTheTargetByName) {
  make("3_1", {0.1f, 0, 0});
  eng::ObjectId piece = make("dot", {0, 0, 0});
  auto& mover = s.get(piece)->add<move_tiles>();
  mover.call("active_move_str", std::string("3_1"));
  // One step covers the 0.1, and the second frame finds the piece there.
  s.step_frames(2);
  EXPECT_FALSE(mover.ismove);
  EXPECT_NEAR(s.get(piece)->position().x, 0.1f, 1e-6f);
}

TEST_F(GlideTest, RocketCrossesTenUnitsInTwoHundredFramesThenGoes) {
  eng::ObjectId rocket = make("rocket", {-5, 1, 0});
  auto& flight = s.get(rocket)->add<rocket_animation>();
  flight.Rocket_GO_GO({5, 1, 0});
  // The rocket covers 10 units in 200 frames, 0.05 a frame, so 100 frames take it from -5 to 0.
  s.step_frames(100);
  EXPECT_NEAR(s.get(rocket)->position().x, 0, 1e-3f);
  s.step_frames(100);
  EXPECT_NEAR(s.get(rocket)->position().x, 5, 1e-3f);
  s.step_frames(2);  // lands exactly, then is found there
  EXPECT_FALSE(flight.ismove);
  EXPECT_EQ(s.get(rocket)->name(), "0000");
  s.step_frames(eng::wait_frames(0.2f));
  EXPECT_EQ(s.get(rocket), nullptr);
}

TEST_F(GlideTest, RocketStopsWhenItsWordIsRemoved) {
  eng::ObjectId cell = make("0_2", {0, 2, 0});
  eng::ObjectId rocket = make("rocket", {-5, 2, 0});
  auto& flight = s.get(rocket)->add<rocket_animation>();
  // The rocket flies to a fixed point, so this cell is its only tie to the board; removing it must
  // end the flight early.
  flight.word_cell = cell;
  flight.Rocket_GO_GO({5, 2, 0});
  s.step_frames(3);
  s.remove(cell);
  s.step_frames(2);
  EXPECT_EQ(s.get(rocket), nullptr);
}

}  // namespace
