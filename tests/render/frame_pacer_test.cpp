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

TEST(FramePacer, HiddenRunsNothingAndGoesOnWhereItStoppedWhenShown) {
  // Animating, then hidden for 3.5 s (a quiet wait would have run 210 frames on return), and
  // for 30 s while a delayed call is due during the absence.
  for (int64_t next_due : {-1, 200}) {
    eng::FramePacer p;
    EXPECT_EQ(p.plan(1.0, 10, true, next_due).frames, 1);
    p.set_hidden(true);
    for (double t : {1.0 + kDt, 2.0, 4.5}) {
      auto plan = p.plan(t, 11, true, next_due);
      EXPECT_EQ(plan.frames, 0) << t;
      EXPECT_LT(plan.wait, 0) << "no timer while hidden";
    }
    p.set_hidden(false);
    EXPECT_EQ(p.plan(31.0, 11, false, next_due).frames, 1) << "one frame, due at once";
    EXPECT_EQ(p.plan(31.0 + kDt + 0.001, 12, true, next_due).frames, 1) << "then sixty a second";
  }
}

}  // namespace
