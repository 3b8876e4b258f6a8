// The power buttons, their stock and the power box, through the real play screen: the locked
// box of a fresh install, the unlock at level 5, spending to 0 and buying, and the dice's need
// for three hidden cells.
#include <algorithm>

#include "platform/core/saturate.h"
#include "power_game.h"

namespace {

using namespace power_test;

TEST(PowerBox, FreshInstallShowsEachPowersLockedText) {
  const char* const texts[] = {"LOCKED /n NEED LEVEL UP 15", "LOCKED /n NEED LEVEL UP 10",
                               "LOCKED /n NEED LEVEL UP 20", "LOCKED /n NEED LEVEL UP 5"};
  Game g;
  g.use_levels({kFiveCells});
  g.play();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const std::string button = "btn_power_" + std::to_string(i);
    EXPECT_TRUE(g.find(button)->child_object(1)->active_self());  // the lock sign
    EXPECT_FALSE(g.find(button)->child_object(0)->active_self());  // no badge while locked
    ASSERT_EQ(g.run("tap " + button), "ok");
    nlohmann::json box = g.state()["power_box"];
    EXPECT_EQ(box, (nlohmann::json{{"icon", i}, {"text", texts[i]}, {"buy", false}}));
    EXPECT_TRUE(panel_shown(g, "stop_tap"));
    EXPECT_EQ(g.state()["sound"], "box_Open");
    ASSERT_EQ(g.run("tap btn_power_box_close"), "ok");
    EXPECT_EQ(g.state()["power_box"], nullptr);
    EXPECT_FALSE(panel_shown(g, "stop_tap"));
    EXPECT_FALSE(panel_shown(g, "buy_power"));
    EXPECT_EQ(g.state()["powers"], (nlohmann::json{-1, -1, -1, -1}));
  }
  EXPECT_NE(g.run("log").find("THIS power not unlocked---->0"), std::string::npos);
  // A use added to a power still locked stores 0, and its look stays as laid out until the next
  // unlock check.
  g.gui().update_power("power_dice", 0);
  EXPECT_EQ(g.state()["powers"][0], 0);
  EXPECT_TRUE(g.find("btn_power_0")->child_object(1)->active_self());
}

TEST(PowerBox, LevelFiveUnlocksTheHintWithItsLookAndMessage) {
  Game g;
  start(g, kFiveCells, {{"lev", 5}});
  EXPECT_EQ(g.state()["powers"], (nlohmann::json{-1, -1, -1, 1}));
  eng::GameObject* hint = g.find("btn_power_3");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->child_object(0)->active_self());
  EXPECT_EQ(badge_text(g, 3), "1");
  EXPECT_FALSE(hint->child_object(1)->active_self());
  const eng::Color c = hint->get<eng::Image>()->color();
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 255);
  EXPECT_EQ(c.b, 255);
  EXPECT_EQ(c.a, 1);
  // Message 4 names the hint; the other powers keep their locked look.
  EXPECT_TRUE(g.active("info_4"));
  EXPECT_FALSE(g.find("btn_power_0")->child_object(0)->active_self());
  EXPECT_TRUE(g.find("btn_power_0")->child_object(1)->active_self());
}

TEST(PowerBox, SpendingTheLastUseThenTappingOffersToBuyIt) {
  Game g;
  start(g, kFiveCells, {{"lev", 5}});
  ASSERT_EQ(g.run("tap btn_power_3"), "ok");
  EXPECT_EQ(g.state()["powers"][3], 0);
  EXPECT_EQ(badge_text(g, 3), "0");
  EXPECT_EQ(g.state()["sound"], "power_btn");
  g.run("wait 2.05");  // the panel goes 2 s after a hint
  EXPECT_FALSE(panel_shown(g, "stop_tap"));
  ASSERT_EQ(g.run("tap btn_power_3"), "ok");
  EXPECT_EQ(g.state()["power_box"], (nlohmann::json{{"icon", 3}, {"text", ""}, {"buy", true}}));
  EXPECT_EQ(g.gui().index_power_Selected, 3);
  ASSERT_EQ(g.run("tap btn_power_box_close"), "ok");
  EXPECT_EQ(g.gui().index_power_Selected, 3);  // kept after the box closes
}

TEST(PowerBox, ThreeBuysFrom250Coins) {
  Game g;
  start(g, kFiveCells, {{"power_hint", 0}, {"coins", 250}});
  ASSERT_EQ(g.run("tap btn_power_3"), "ok");
  struct Step {
    int coins, stock;
    const char* sound;
  };
  const Step steps[] = {{150, 1, "box_btn"}, {50, 2, "box_btn"}};
  for (const Step& s : steps) {
    ASSERT_EQ(g.run("tap Buy_btn"), "ok");
    nlohmann::json st = g.state();
    EXPECT_EQ(st["coins"], s.coins);
    EXPECT_EQ(st["powers"][3], s.stock);
    EXPECT_EQ(st["sound"], s.sound);
    EXPECT_EQ(st["power_box"]["buy"], true);  // the box stays open to buy again
  }
  // Short of coins: the box makes way for the coin store, which takes taps at once.
  ASSERT_EQ(g.run("tap Buy_btn"), "ok");
  nlohmann::json st = g.state();
  EXPECT_EQ(st["coins"], 50);
  EXPECT_EQ(st["powers"][3], 2);
  EXPECT_NE(std::find(st["panels"].begin(), st["panels"].end(), "P_store"), st["panels"].end()) << st["panels"];
  EXPECT_FALSE(panel_shown(g, "stop_tap"));
  EXPECT_EQ(badge_text(g, 3), "2");
  EXPECT_NE(g.run("log").find("need more coins"), std::string::npos);
  ASSERT_EQ(g.run("tap btn_store_close"), "ok");
  g.run("wait 1");
  EXPECT_EQ(g.state()["coins_display"], "50");
}

TEST(PowerBox, DiceNeedsThreeHiddenCells) {
  struct Case {
    const char* level;
    int stock_after;
    bool refused;
  };
  const Case cases[] = {{kThreeCells, 1, false}, {kTwoCells, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Game g;
    start(g, c.level, {{"power_dice", 2}});
    ASSERT_EQ(g.run("tap btn_power_0"), "ok");
    nlohmann::json st = g.state();
    EXPECT_EQ(st["powers"][0], c.stock_after);
    if (c.refused) {
      EXPECT_EQ(st["power_box"], (nlohmann::json{{"icon", 0}, {"text", "this Power Need 3 Letters"}, {"buy", false}}));
      EXPECT_EQ(st["lettter_cell_pos"].size(), 3u);
      EXPECT_EQ(g.run("find _3Dices"), "null");
    } else {
      // All three cells drawn at once; once they show the level ends by itself, paying for
      // the words found: none.
      EXPECT_EQ(st["lettter_cell_pos"], (nlohmann::json{""}));
      EXPECT_NE(g.run("find _3Dices"), "null");
      const int32_t coins = g.prefs().get("coins");
      g.run("wait 4.05");
      EXPECT_FALSE(panel_shown(g, "stop_tap"));
      EXPECT_TRUE(panel_shown(g, "Lev_panel"));
      g.run("wait 2.1");
      EXPECT_EQ(g.prefs().get("coins"), coins);
    }
  }
}

TEST(PowerBox, AdvertOfferBoxOpensAndClosesOverThePanel) {
  Game g;
  start(g, kFiveCells, {});
  ASSERT_EQ(g.run("tap btn_ads_offer"), "ok");
  EXPECT_TRUE(panel_shown(g, "watch_ads_box"));
  EXPECT_TRUE(panel_shown(g, "stop_tap"));
  EXPECT_EQ(g.state()["sound"], "box_Open");
  // The watch button asks for the rewarded video; none has loaded this early, so nothing shows
  // (tests/services/ads_test.cpp follows a loaded one's reward).
  ASSERT_FALSE(g.state()["ads"]["reward_loaded"]);
  ASSERT_EQ(g.run("tap btn_watch_ad"), "ok");
  EXPECT_FALSE(g.active("ad_rewarded"));
  EXPECT_TRUE(panel_shown(g, "watch_ads_box"));
  ASSERT_EQ(g.run("tap btn_ads_box_close"), "ok");
  EXPECT_FALSE(panel_shown(g, "watch_ads_box"));
  EXPECT_FALSE(panel_shown(g, "stop_tap"));
  EXPECT_EQ(g.state()["sound"], "box_close");
  // Hidden by its flag, the box takes no taps: the power button under it is reached again.
  g.run("frames 20");
  ASSERT_EQ(g.run("tap btn_power_3"), "ok");
  EXPECT_TRUE(panel_shown(g, "buy_power"));
}

}  // namespace

namespace {

// Edited or damaged stocks: only -1 is locked, anything lower is none left; a purchase then gives
// one use and a use never takes the stock below none left.
TEST(PowerBox, StoredStockBelowLockedReadsAsNoneLeft) {
  struct Case {
    const char* key;
    int index;
    int32_t stored;
  };
  const Case cases[] = {{"power_dice", 0, -5}, {"power_hint", 3, INT32_MIN}, {"power_fire", 1, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Game g;
    start(g, kFiveCells, {{"lev", 21}, {"coins", 150}, {c.key, c.stored}});
    EXPECT_EQ(g.state()["powers"][c.index], 0);
    EXPECT_EQ(badge_text(g, c.index), "0");
    ASSERT_EQ(g.run("tap btn_power_" + std::to_string(c.index)), "ok");
    EXPECT_EQ(g.state()["power_box"]["buy"], true);  // offered to buy, nothing spent
    EXPECT_EQ(g.prefs().get(c.key), c.stored);
    ASSERT_EQ(g.run("tap Buy_btn"), "ok");
    EXPECT_EQ(g.prefs().get(c.key), 1);
    EXPECT_EQ(badge_text(g, c.index), "1");
    ASSERT_EQ(g.run("tap btn_power_box_close"), "ok");
    // Spending from a stock edited below none left stops at none left.
    g.run(std::string("pref ") + c.key + " " + std::to_string(c.stored));
    g.gui().player_use_power(c.key, c.index);
    EXPECT_EQ(g.prefs().get(c.key), 0);
    EXPECT_EQ(badge_text(g, c.index), "0");
  }
}

TEST(PowerBox, StockArithmeticStopsAtTheLimits) {
  static_assert(eng::saturating_sub(INT32_MIN, 1) == INT32_MIN);
  static_assert(eng::saturating_sub(INT32_MAX, -1) == INT32_MAX);
  static_assert(eng::saturating_sub(0, INT32_MIN) == INT32_MAX);
  static_assert(eng::saturating_sub(5, 1) == 4);
  Game g;
  start(g, kFiveCells, {{"lev", 21}, {"power_hint", INT32_MAX}});
  ASSERT_EQ(g.run("tap btn_power_3"), "ok");
  EXPECT_EQ(g.prefs().get("power_hint"), INT32_MAX - 1);
  g.gui().update_power("power_hint", 3);
  g.gui().update_power("power_hint", 3);
  EXPECT_EQ(g.prefs().get("power_hint"), INT32_MAX);
}

}  // namespace
