// The power unlock check run at every level start: a locked power gets one use on its exact level.
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

TEST(Unlock, ExactLevelGivesOneUse) {
  struct Case {
    int32_t level;
    const char* unlocked;  // the key that becomes 1, or null
  };
  const Case cases[] = {{5, "power_hint"}, {10, "power_fire"}, {15, "power_dice"}, {20, "power_rocket"},
                        {4, nullptr},      {6, nullptr},       {21, nullptr}};
  const char* const powers[] = {"power_dice", "power_fire", "power_rocket", "power_hint"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Game g;
    g.run("pref lev " + std::to_string(c.level));
    g.run("restart");
    g.play();
    for (const char* p : powers) EXPECT_EQ(g.prefs().get(p), c.unlocked && std::string(p) == c.unlocked ? 1 : -1) << p;
    // The first-run markers beside the powers are written once and never touched again.
    for (const char* k : {"is_dice", "is_fire", "is_rocket", "is_hint"}) EXPECT_EQ(g.prefs().get(k), -1) << k;
  }
}

TEST(Unlock, UnlockedPowersKeepTheirStock) {
  Game g;
  g.run("pref power_hint 0");
  g.run("pref lev 5");
  g.run("restart");
  g.play();
  EXPECT_EQ(g.prefs().get("power_hint"), 0);
  EXPECT_EQ(g.gui().Get_power_name(7), "power_hint");
  EXPECT_EQ(g.gui().Get_power_info(7), "LOCKED /n NEED LEVEL UP 5");
}

}  // namespace
