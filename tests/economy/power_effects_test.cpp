// What the powers reveal on the board and how they end with it: the hint never takes a cell the
// dice took; a hint or rocket with nothing left is refused through the power box; a rocket used
// while an accepted word waits for its reset picks another word; and a board that ends or is
// left under a flight takes the flight's groups and pieces with it.
#include "economy/hint_animation.h"
#include "economy/throwing_dice.h"
#include "power_game.h"

namespace {

using namespace power_test;

// No piece of any power flight is left in the scene.
void expect_no_flight(Game& g) {
  for (const char* name : {"_3Dices", "fire_", "hint_", "dice_0", "dice_1", "dice_2", "fire_dot_0", "fire_dot_1",
                           "fire_dot_2", "hint_dot_0", "hint_dot_1", "hint_dot_2"})
    EXPECT_EQ(g.run(std::string("find ") + name), "null") << name;
}

TEST(PowerEffect, HintRightAfterADiceNeverTakesOneOfItsCells) {
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Game g;
    start(g, kFiveCells, {});
    g.scene().random().reseed(seed);
    g.data().active_dices();
    auto* dice = g.scene().component<game::throwing_dice>(g.scene().find("_3Dices"));
    ASSERT_NE(dice, nullptr);
    g.data().active_hint();
    const eng::ObjectId hinted = g.scene().component<game::hint_animation>(g.scene().find("hint_"))->target_fire;
    ASSERT_TRUE(hinted);
    for (eng::ObjectId taken : dice->target_dices) EXPECT_NE(taken, hinted);
    EXPECT_EQ(g.state()["lettter_cell_pos"].size(), 2u);
  }
}

TEST(PowerEffect, HintWithNoHiddenCellIsRefusedWithoutSpending) {
  Game g;
  start(g, kThreeCells, {{"power_dice", 1}, {"power_hint", 2}});
  g.gui().Use_by_index_power(0);  // the dice take all three cells; the level waits for a word
  ASSERT_EQ(g.state()["lettter_cell_pos"], (nlohmann::json{""}));
  g.gui().Use_by_index_power(3);
  nlohmann::json st = g.state();
  EXPECT_EQ(st["powers"][3], 2);
  EXPECT_EQ(st["power_box"], (nlohmann::json{{"icon", 3}, {"text", "No hidden letters left"}, {"buy", false}}));
  EXPECT_EQ(st["sound"], "note_error");
  EXPECT_EQ(g.run("find hint_"), "null");
  ASSERT_EQ(g.run("tap btn_power_box_close"), "ok");
  EXPECT_FALSE(panel_shown(g, "stop_tap"));
}

TEST(PowerEffect, RocketWithNoWordLeftIsRefusedWithoutSpending) {
  Game g;
  start(g, kThreeCells, {{"power_rocket", 2}});
  ASSERT_EQ(g.run("tap btn_power_2"), "ok");
  EXPECT_EQ(g.data().rocket_word, "CAT");
  // The word is revealed and struck about 1 s on; the end test follows 2 s after its last cell.
  g.run("wait 2.1");
  ASSERT_TRUE(g.data().word_list.empty());
  ASSERT_FALSE(panel_shown(g, "Lev_panel"));
  ASSERT_EQ(g.run("tap btn_power_2"), "ok");
  nlohmann::json st = g.state();
  EXPECT_EQ(st["powers"][2], 1);
  EXPECT_EQ(st["power_box"], (nlohmann::json{{"icon", 2}, {"text", "No words left to find"}, {"buy", false}}));
  EXPECT_EQ(st["sound"], "note_error");
  ASSERT_EQ(g.run("tap btn_power_box_close"), "ok");
  EXPECT_FALSE(panel_shown(g, "stop_tap"));
  g.run("wait 1.5");
  EXPECT_TRUE(panel_shown(g, "Lev_panel"));  // the rocket's own end test still ends the level
}

TEST(PowerEffect, RocketDuringAnAcceptedWordsRevealPicksAnotherWord) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Game g;
    start(g, kTwoWords, {{"power_rocket", 2}});
    g.scene().random().reseed(seed);
    ASSERT_EQ(g.run("spell CAT"), "ok");
    ASSERT_EQ(g.state()["word_list"].size(), 2u);  // CAT leaves the list at its reset, 1.2 s on
    ASSERT_EQ(g.run("tap btn_power_2"), "ok");
    EXPECT_EQ(g.data().rocket_word, "DOG");
    EXPECT_EQ(g.state()["powers"][2], 1);
  }
  // With the accepted word the only one left, the rocket is refused and nothing is spent.
  Game g;
  start(g, kThreeCells, {{"power_rocket", 2}});
  ASSERT_EQ(g.run("spell CAT"), "ok");
  ASSERT_EQ(g.run("tap btn_power_2"), "ok");
  EXPECT_EQ(g.state()["powers"][2], 2);
  EXPECT_EQ(g.state()["power_box"]["text"], "No words left to find");
}

TEST(PowerEffect, FirePickOnTheLastCellEndsTheLevelAndTheFlightsGoWithTheBoard) {
  Game g;
  start(g, kThreeCells, {{"power_hint", 2}, {"power_fire", 1}, {"power_dice", 1}});
  // The hint takes one cell; the dice cannot (two left), so a second hint takes another.
  g.gui().Use_by_index_power(3);
  g.run("wait 2.05");
  g.gui().Use_by_index_power(3);
  g.run("wait 2.05");
  ASSERT_EQ(g.state()["lettter_cell_pos"].size(), 2u);
  const std::string last = g.state()["lettter_cell_pos"][1];
  g.gui().Use_by_index_power(1);
  ASSERT_NE(g.run("find fire_"), "null");
  ASSERT_EQ(g.run("tap " + last), "ok");
  EXPECT_TRUE(panel_shown(g, "Lev_panel"));
  EXPECT_FALSE(panel_shown(g, "stop_tap"));
  // Gone with the board in the frame of the pick: no dot was ever sent to the removed cell.
  expect_no_flight(g);
  EXPECT_EQ(g.run("find " + last), "null");
  EXPECT_EQ(g.run("log").find("check failed"), std::string::npos);
}

TEST(PowerEffect, LevelEndWhileTheDiceSpinTakesTheGroupAndTheDice) {
  Game g;
  start(g, kThreeCells, {{"power_dice", 1}});
  g.gui().Use_by_index_power(0);
  g.run("frames 150");  // die 0 glides, dice 1 and 2 still spin with the group
  ASSERT_NE(g.run("find _3Dices"), "null");
  // Every cell is drawn: once die 0's cell has turned the level ends by itself, the group still
  // spinning.
  int frames = 0;
  while (!panel_shown(g, "Lev_panel") && frames < 300) {
    ASSERT_NE(g.run("find _3Dices"), "null") << frames;
    g.frames(1);
    ++frames;
  }
  EXPECT_TRUE(panel_shown(g, "Lev_panel"));
  g.run("frames 2");
  expect_no_flight(g);
}

TEST(PowerEffect, HomeThenPlayDuringAFlightStartsClean) {
  struct Case {
    int power;
    int frames;  // after the use, before Home
  };
  // The fire waiting for its cell; the hint's panel waiting for its lowering; the dice spinning
  // after their panel went down.
  const Case cases[] = {{1, 30}, {3, 20}, {0, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    Game g;
    start(g, kFiveCells, {{"power_dice", 1}, {"power_fire", 1}, {"power_hint", 1}});
    g.gui().Use_by_index_power(c.power);
    g.frames(c.frames);
    // The cells a power has drawn stay revealed (its use is spent); a fire waiting for its cell
    // goes back unused.
    const std::size_t hidden = c.power == 1 ? 6u : g.state()["lettter_cell_pos"].size();
    g.gui().Home_page();
    g.run("frames 2");
    EXPECT_FALSE(panel_shown(g, "stop_tap"));
    expect_no_flight(g);
    ASSERT_EQ(g.run("tap btn_play"), "ok");
    EXPECT_FALSE(panel_shown(g, "stop_tap"));
    EXPECT_EQ(g.state()["lettter_cell_pos"].size(), hidden);
    // A tap on a cell of the new board finds no fire from the old one.
    ASSERT_EQ(g.run("tap 0_0"), "ok");
    EXPECT_EQ(g.state()["lettter_cell_pos"].size(), hidden);
    g.run("frames 30");
    expect_no_flight(g);
  }
}

TEST(PowerEffect, LoweringDueFromALeftBoardLeavesTheNextBoardsPanelUp) {
  Game g;
  start(g, kFiveCells, {{"power_dice", 1}, {"power_hint", 1}});
  g.gui().Use_by_index_power(3);  // its panel would go 2 s on
  g.run("wait 0.5");
  g.gui().Home_page();
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  g.run("wait 0.5");
  ASSERT_EQ(g.run("tap btn_power_0"), "ok");  // the dice keep the panel up for 4 s
  ASSERT_TRUE(panel_shown(g, "stop_tap"));
  g.run("wait 1.5");  // past the hint's lowering, which belonged to the board left
  EXPECT_TRUE(panel_shown(g, "stop_tap"));
  g.run("wait 2.6");
  EXPECT_FALSE(panel_shown(g, "stop_tap"));
}

}  // namespace

namespace {

// A fire waiting for its cell is put back by a second tap on its button or by a tap anywhere
// off the board: no cell revealed, the use back, the panel lowered and the screen usable again.
TEST(PowerEffect, FireWaitingForItsCellIsPutBackByATapOffTheBoard) {
  for (const char* tap : {"btn_power_1", "btn_home", "btn_shuffle"}) {
    SCOPED_TRACE(tap);
    Game g;
    start(g, kThreeCells, {{"power_fire", 1}});
    ASSERT_EQ(g.run("tap btn_power_1"), "ok");
    ASSERT_NE(g.run("find fire_"), "null");
    EXPECT_EQ(g.prefs().get("power_fire"), 0);
    ASSERT_EQ(g.run(std::string("tap ") + tap), "ok");
    g.frames(1);
    EXPECT_EQ(g.run("find fire_"), "null");
    expect_no_flight(g);
    EXPECT_EQ(g.prefs().get("power_fire"), 1);
    EXPECT_EQ(badge_text(g, 1), "1");
    EXPECT_FALSE(panel_shown(g, "stop_tap"));
    EXPECT_EQ(g.state()["lettter_cell_pos"].size(), 4u);  // "" and the three cells
    // The fire works again, and the letters take a word.
    ASSERT_EQ(g.run("tap btn_power_1"), "ok");
    ASSERT_EQ(g.run("tap 1_0"), "ok");
    g.run("wait 2");
    EXPECT_EQ(g.prefs().get("power_fire"), 0);
    EXPECT_EQ(g.state()["lettter_cell_pos"].size(), 3u);
    ASSERT_EQ(g.run("spell CAT"), "ok");
    g.run("wait 2");
    EXPECT_TRUE(panel_shown(g, "Lev_panel"));
  }
}

// With no fire waiting, a tap on the raised panel only blocks (here behind a hint's lowering).
TEST(PowerEffect, TapOnThePanelWithNoFireWaitingChangesNothing) {
  Game g;
  start(g, kFiveCells, {{"power_hint", 1}, {"power_fire", 3}});
  ASSERT_EQ(g.run("tap btn_power_3"), "ok");
  ASSERT_EQ(g.run("tap btn_power_1"), "ok");  // on the panel, over the fire button
  EXPECT_EQ(g.run("find fire_"), "null");
  EXPECT_EQ(g.prefs().get("power_fire"), 3);
  EXPECT_TRUE(panel_shown(g, "stop_tap"));
}

// Hints reveal every cell left after one word is found: the level ends by itself once the last
// cell shows, with no letter pressed, and pays for the one word found only.
TEST(PowerEffect, ABoardFinishedByHintsEndsAndPaysForTheWordsFound) {
  Game g;
  start(g, kTwoWords, {{"power_hint", 5}});
  ASSERT_EQ(g.run("spell CAT"), "ok");
  g.run("wait 1.3");
  const int32_t coins = g.prefs().get("coins");
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(panel_shown(g, "Lev_panel")) << i;
    ASSERT_EQ(g.run("tap btn_power_3"), "ok");
    g.run("wait 2.05");  // each hint's panel goes 2 s on
  }
  EXPECT_TRUE(panel_shown(g, "Lev_panel"));
  g.run("wait 2.1");
  EXPECT_EQ(g.prefs().get("coins"), coins + 10);
  EXPECT_EQ(g.prefs().get("power_hint"), 2);
}

}  // namespace
