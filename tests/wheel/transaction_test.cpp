// One charge, one prize: a second request while a spin turns, the panel closed mid-spin, and a
// game stopped between the charge's save and the award.
#include <algorithm>
#include <functional>

#include "wheel_fixture.h"

namespace {

using wheel_test::WheelGame;

int count_lines(WheelGame& g, const std::string& prefix) {
  const auto& lines = g.host->log().recorded();
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// The button keeps its own roll cue, but charges nothing, shows nothing and starts no spin.
TEST(SpinOnce, SecondRequestWhileTurningChangesNothing) {
  WheelGame g(100);
  g.next_prize(1);
  g.run("tap btn_spin");
  g.frames(30);
  const float angle = g.wheel().v.z;
  g.cues.started.clear();
  g.run("tap btn_spin");
  EXPECT_EQ(g.cues.started, std::vector<std::string>{"roll"});
  EXPECT_FALSE(g.active("info"));
  EXPECT_EQ(g.prefs().get("coins"), 50);
  EXPECT_EQ(g.wheel_state()["pending"], 2);
  EXPECT_EQ(g.wheel().v.z, angle + 6);  // the one spin steps on, 6 degrees a frame
  EXPECT_EQ(count_lines(g, "angle_max="), 1);
  g.frames(WheelGame::frames_to_award(1));
  EXPECT_EQ(g.power("power_dice"), 3);
  EXPECT_EQ(g.prefs().get("coins"), 50);
  EXPECT_EQ(count_lines(g, "power_dice****"), 1);
  // Once the prize is given the button spins again.
  g.run("tap btn_spin");
  EXPECT_EQ(g.prefs().get("coins"), 0);
  EXPECT_EQ(count_lines(g, "angle_max="), 2);
}

// However the panel goes away mid-spin, the spin finishes off screen and gives its prize once.
TEST(SpinOnce, PanelClosedMidSpinStillGivesThePrizeOnce) {
  struct Case {
    const char* name;
    std::function<void(WheelGame&)> away;
  };
  const Case cases[] = {
      {"close control", [](WheelGame& g) { ASSERT_EQ(g.run("tap btn_wheel_close"), "ok"); }},
      {"home", [](WheelGame& g) { g.gui().Home_page(); }},
      {"closed and opened again at once",
       [](WheelGame& g) {
         g.gui().Show_P_wheel(false);
         g.gui().Show_P_wheel(true);
       }},
      {"closed, then opened mid-spin",
       [](WheelGame& g) {
         g.gui().Show_P_wheel(false);
         g.frames(20);
         g.gui().Show_P_wheel(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WheelGame g(100);
    g.next_prize(2);
    g.run("tap btn_spin");
    g.frames(40);
    c.away(g);
    g.frames(WheelGame::frames_to_award(2));
    EXPECT_EQ(g.power("power_fire"), 3);
    EXPECT_EQ(g.prefs().get("coins"), 50);
    EXPECT_EQ(g.wheel_state()["pending"], 0);
    EXPECT_EQ(count_lines(g, "power_fire****"), 1);
    // Seen again, the wheel rests on the fire with its sector lit.
    g.gui().Show_P_wheel(true);
    EXPECT_EQ(g.wheel().v.z, 120);
    EXPECT_EQ(g.find("win_2")->get<eng::Image>()->color(), g.wheel().active_item);
  }
}

// The game stopped at a moment of the spin (a new launch on the same data folder, with nothing
// saved in between): mid-spin the next launch gives the stored prize, after the award nothing.
TEST(SpinOnce, StoppedGameGivesThePendingPrizeAtNextLaunch) {
  struct Case {
    int frames_before_stop;
    bool given_at_launch;
  };
  const Case cases[] = {{0, true}, {60, true}, {WheelGame::frames_to_award(3) - 1, true},
                        {WheelGame::frames_to_award(3), false}, {300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames_before_stop);
    WheelGame g(100);
    g.next_prize(3);
    g.run("tap btn_spin");
    g.frames(c.frames_before_stop);
    g.launch(false);
    EXPECT_EQ(g.power("power_rocket"), 3);
    EXPECT_EQ(g.prefs().get("coins"), 50);
    EXPECT_EQ(g.prefs().get("wheel_pending"), 0);
    EXPECT_EQ(g.host->log().contains("wheel: prize 3 of an unfinished spin given"), c.given_at_launch);
    g.launch(false);  // and only once
    EXPECT_EQ(g.power("power_rocket"), 3);
  }
}

// A pending value that names no prize (a damaged store) is dropped with one line; a coin prize
// left pending is counted up at launch.
TEST(SpinOnce, PendingValueReadAtLaunch) {
  struct Case {
    int32_t pending;
    int32_t coins;
    const char* line;
  };
  const Case cases[] = {{1, 120, "wheel: prize 0 of an unfinished spin given"},
                        {9, 100, "wheel: pending prize 9 is not a prize; dropped"},
                        {-3, 100, "wheel: pending prize -3 is not a prize; dropped"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pending);
    WheelGame g(100);
    g.run("pref wheel_pending " + std::to_string(c.pending));
    g.run("restart");
    EXPECT_EQ(g.prefs().get("coins"), c.coins);
    EXPECT_EQ(g.prefs().get("wheel_pending"), 0);
    EXPECT_TRUE(g.host->log().contains(c.line));
    for (const char* p : {"power_dice", "power_fire", "power_rocket", "power_hint"}) EXPECT_EQ(g.power(p), 2) << p;
  }
}

}  // namespace
