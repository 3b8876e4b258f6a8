// The award of the prize wheel's result: 20 coins counted up, or one more use of a power.
#include <limits>

#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

const char* const kPowers[] = {"power_dice", "power_fire", "power_rocket", "power_hint"};

TEST(WheelAward, PowerResultsAddOneUse) {
  struct Case {
    int32_t result;
    int32_t stock, expected;  // of power result - 1
    const char* line;
  };
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const Case cases[] = {
      {1, 2, 3, "power_dice********************0"},
      {2, 0, 1, "power_fire********************1"},
      {3, 1, 2, "power_rocket********************2"},
      {4, 5, 6, "power_hint********************3"},
      {4, -1, 0, "power_hint********************3"},   // still locked: 0, counted as unlocked from then on
      {3, kMax, kMax, "power_rocket********************2"},  // at the limit it stays, never wraps to locked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + std::string(" from ") + std::to_string(c.stock));
    Game g;
    for (const char* p : kPowers) g.prefs().set(p, 7);
    const char* key = kPowers[c.result - 1];
    g.prefs().set(key, c.stock);
    const int32_t coins = g.prefs().get("coins");
    const int saves = static_cast<eng::MemoryPrefs&>(g.prefs()).saves();
    g.gui().buy_power_from_wheel(c.result);
    EXPECT_EQ(g.prefs().get(key), c.expected);
    for (const char* p : kPowers) {
      if (p != key) {
        EXPECT_EQ(g.prefs().get(p), 7) << p;
      }
    }
    EXPECT_EQ(g.prefs().get("coins"), coins);
    EXPECT_TRUE(g.host->log().contains(c.line));
    EXPECT_EQ(static_cast<eng::MemoryPrefs&>(g.prefs()).saves(), saves + 1);
  }
}

TEST(WheelAward, CoinResultCountsTwentyUp) {
  Game g;
  g.prefs().set("coins", 130);
  g.gui().Update_Display_coins();
  g.gui().buy_power_from_wheel(0);
  EXPECT_EQ(g.prefs().get("coins"), 150);
  EXPECT_EQ(g.text("Coins_Display"), "150");
  std::vector<std::string> shown;
  for (int i = 0; i < 20; ++i) {
    g.frames(1);
    shown.push_back(g.text("Coins_Display"));
  }
  EXPECT_EQ(shown.front(), "132");
  EXPECT_EQ(shown[18], "150");
  EXPECT_EQ(shown.back(), "150");
}

// The power's button shows the new stock on its badge, its lock sign hidden.
TEST(WheelAward, BadgeShowsTheNewStock) {
  Game g;
  eng::Scene& s = g.scene();
  ASSERT_EQ(g.gui().Power_btn.size(), 4u);
  eng::GameObject* button = s.get(g.gui().Power_btn[2]);
  ASSERT_NE(button, nullptr);
  g.prefs().set("power_rocket", 4);
  g.gui().buy_power_from_wheel(3);
  EXPECT_EQ(g.prefs().get("power_rocket"), 5);
  EXPECT_EQ(button->child_object(0)->child_object(0)->get<eng::Text>()->text(), "5");
}

// Results outside 0 to 4 are not prizes: nothing changes. The power names behind the results.
TEST(WheelAward, OtherResultsGiveNothing) {
  Game g;
  for (int32_t result : {5, -1, 7}) {
    const auto before = g.prefs().entries();
    g.gui().buy_power_from_wheel(result);
    EXPECT_EQ(g.prefs().entries(), before) << result;
  }
  EXPECT_EQ(g.gui().Get_power_name(7), "power_hint");
  EXPECT_EQ(g.gui().Get_power_name(0), "power_dice");
}

}  // namespace
