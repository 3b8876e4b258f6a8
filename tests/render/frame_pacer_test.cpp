// The frame pacer: 60 Hz while awake, nothing while idle, catch-up bounded, sleeps until work.
#include <gtest/gtest.h>

#include "platform/backends/frame_pacer.h"

namespace {

constexpr double kDt = 1.0 / 60;

TEST(FramePacer, IdleRunsNothingAndWaitsForAnEvent) {
  eng::FramePacer p;
  auto plan = p.plan(10.0, 100, false, -1);
  EXPECT_EQ(plan.frames, 0);
  EXPECT_LT(plan.wait, 0);
  EXPECT_FALSE(p.awake());
}

TEST(FramePacer, WakingRunsAFrameAtOnceThenKeepsSixtyAHertz) {
  eng::FramePacer p;
  EXPECT_EQ(p.plan(10.0, 100, true, -1).frames, 1);
  auto plan = p.plan(10.0 + 0.004, 101, true, -1);
  EXPECT_EQ(plan.frames, 0);
  EXPECT_NEAR(plan.wait, kDt - 0.004, 1e-6);
  EXPECT_EQ(p.plan(10.0 + kDt + 0.001, 101, true, -1).frames, 1);
  // A frame that took 3 frame times is caught up.
  EXPECT_EQ(p.plan(10.0 + 4 * kDt + 0.001, 102, true, -1).frames, 3);
}

TEST(FramePacer, AStallDropsTimeInsteadOfRacing) {
  eng::FramePacer p;
  p.plan(0.0, 0, true, -1);
  EXPECT_EQ(p.plan(1.0, 1, true, -1).frames, 1);
}

TEST(FramePacer, ScheduledWorkSleepsUntilItIsDueThenRunsTheFramesBetween) {
  eng::FramePacer p;
  // A delayed call 2 s ahead, nothing moving.
  p.plan(5.0, 10, true, 130);   // the frame that scheduled it
  auto plan = p.plan(5.0 + 0.001, 11, false, 130);
  EXPECT_EQ(plan.frames, 0);
  EXPECT_NEAR(plan.wait, 119 * kDt - 0.001, 1e-6);
  EXPECT_EQ(p.plan(5.0 + 119 * kDt + 0.0001, 11, false, 130).frames, 119);
}

TEST(FramePacer, InputWakesAnIdleGame) {
  eng::FramePacer p;
  p.plan(1.0, 5, false, -1);
  p.wake();
  EXPECT_EQ(p.plan(3.0, 5, false, -1).frames, 1);
}

}  // namespace
