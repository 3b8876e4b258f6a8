// The bonus jar and the daily puzzle through the real scene, on assets of their own: one level
// list, a small dictionary and a daily list of three records.
#include <fstream>

#include "bonus/bonus_words.h"
#include "bonus/daily_puzzle.h"
#include "economy/move_tiles.h"
#include "flow/pref_keys.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;
using scene_test::TempDir;

// Level 1 has EAR and ARE on a wheel of E, R, A; EAR is not in the dictionary.
constexpr const char* kLevel = R"({"a":["EAR,0,0"],"d":["ARE,0,2"],"o":"3,3,ERA"})";
constexpr const char* kDict = "# fixture\nARE\nERA\nNOW\nOWN\nRAE\nWON\n";
// The daily records (a day's record is its line, counted from 2026-01-01, modulo 3).
constexpr const char* kDaily =
    R"({"a":["OWN,0,1"],"d":["NOW,0,2"],"o":"3,3,WNO"})" "\n"
    R"({"a":["ITS,0,1"],"d":["SIT,0,2"],"o":"3,3,IST"})" "\n"
    R"({"a":["WAS,0,2"],"d":["SAW,2,2"],"o":"3,3,AWS"})" "\n";

struct Assets {
  TempDir dir;
  explicit Assets(bool with_bonus_files = true) {
    std::filesystem::create_directories(dir.path + "/levels");
    write("en.txt", std::string(kLevel) + "\n");
    write("tr.txt", std::string(kLevel) + "\n");
    if (with_bonus_files) {
      write("dict-en.txt", kDict);
      write("daily-en.txt", kDaily);
    }
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir.path + "/levels/" + name) << text; }
};

// A game on the fixture assets, with English chosen and the home screen up.
struct BonusGame : Game {
  explicit BonusGame(const Assets& a) : Game([&a](game::GameOptions& o) { o.assets_dir = a.dir.path; }) {
    if (active("P_lang")) run("tap btn_lang_close");
  }
  nlohmann::json bonus() { return state()["bonus"]; }
  nlohmann::json daily() { return state()["daily"]; }
  /// Spells every remaining word of the board, each to its reset.
  void finish_board() {
    const auto words = state()["word_list"];
    for (const auto& w : words) {
      ASSERT_EQ(run("spell " + w.get<std::string>()), "ok");
      run("wait 1.3");
    }
  }
};

TEST(BonusWords, BonusRepeatLevelWordAndNonWordInARow) {
  Assets a;
  BonusGame g(a);
  g.run("tap btn_play");
  ASSERT_EQ(g.state()["word_list"], (std::vector<std::string>{"EAR", "ARE"}));
  const int32_t coins = g.prefs().get(game::keys::coins);

  ASSERT_EQ(g.run("spell ERA"), "ok");  // a bonus word
  EXPECT_EQ(g.state()["sound"], "bonus");
  EXPECT_EQ(g.bonus()["jar"], 1);
  EXPECT_EQ(g.bonus()["found"], (std::vector<std::string>{"ERA"}));
  EXPECT_EQ(g.text("bonus_count"), "1");
  // Its letters fly to the jar.
  int sparks = 0;
  for (eng::ObjectId id : g.scene().roots())
    if (auto* m = g.scene().component<game::move_tiles>(id); m && m->target() == g.find("btn_bonus")->id()) ++sparks;
  EXPECT_EQ(sparks, 3);

  ASSERT_EQ(g.run("spell ERA"), "ok");  // the same again: a short cue, nothing counted
  EXPECT_EQ(g.state()["sound"], "bonus_again");
  EXPECT_EQ(g.bonus()["jar"], 1);

  ASSERT_EQ(g.run("spell ARE"), "ok");  // a level word that is also in the dictionary
  EXPECT_EQ(g.state()["sound"], "excellent");
  g.run("wait 1.3");
  EXPECT_EQ(g.state()["word_list"], (std::vector<std::string>{"EAR"}));
  ASSERT_EQ(g.run("spell ARE"), "ok");  // found already: a level word stays an error, never a bonus
  EXPECT_EQ(g.state()["sound"], "error");

  ASSERT_EQ(g.run("spell AER"), "ok");  // no word
  EXPECT_EQ(g.state()["sound"], "error");
  EXPECT_EQ(g.bonus()["jar"], 1);
  EXPECT_EQ(g.bonus()["found"], (std::vector<std::string>{"ERA"}));
  EXPECT_EQ(g.prefs().get(game::keys::coins), coins);

  ASSERT_EQ(g.run("tap btn_bonus"), "ok");
  EXPECT_TRUE(g.active("P_bonus"));
  EXPECT_EQ(g.text("bonus_list"), "ERA");
  ASSERT_EQ(g.run("tap btn_bonus_close"), "ok");
  EXPECT_FALSE(g.active("P_bonus"));

  ASSERT_EQ(g.run("spell EAR"), "ok");  // a level word not in the dictionary is still accepted
  EXPECT_EQ(g.state()["sound"], "excellent");
}

TEST(BonusWords, JarPaysAtTenOnceAcrossARestart) {
  Assets a;
  BonusGame g(a);
  g.run("pref bonus_jar 9");
  g.launch(false);
  g.run("tap btn_play");
  EXPECT_EQ(g.text("bonus_count"), "9");
  const int32_t coins = g.prefs().get(game::keys::coins);
  ASSERT_EQ(g.run("spell ERA"), "ok");
  // The word, the emptied jar and the coins are stored together at once: a kill now keeps them.
  g.launch(false);
  EXPECT_EQ(g.prefs().get(game::keys::coins), coins + game::bonus_words::kJarCoins);
  EXPECT_EQ(g.bonus()["jar"], 0);
  g.run("tap btn_play");
  EXPECT_EQ(g.bonus()["found"], (std::vector<std::string>{"ERA"}));
  ASSERT_EQ(g.run("spell ERA"), "ok");  // found before the restart: nothing counted, nothing paid
  EXPECT_EQ(g.state()["sound"], "bonus_again");
  ASSERT_EQ(g.run("spell RAE"), "ok");
  EXPECT_EQ(g.bonus()["jar"], 1);
  EXPECT_EQ(g.prefs().get(game::keys::coins), coins + game::bonus_words::kJarCoins);
}

TEST(BonusWords, PaymentCountsUpOnTheCoinDisplay) {
  Assets a;
  BonusGame g(a);
  g.run("pref bonus_jar 9");
  g.run("tap btn_play");
  const int32_t coins = g.prefs().get(game::keys::coins);
  g.run("spell ERA");
  EXPECT_EQ(g.text("Coins_Display"), std::to_string(coins + 25));
  g.run("frames 1");
  EXPECT_EQ(g.text("Coins_Display"), std::to_string(coins + 2));  // counting up one by one
  g.run("frames 30");
  EXPECT_EQ(g.text("Coins_Display"), std::to_string(coins + 25));
}

TEST(BonusWords, MissingFilesLeaveBonusOffAndTheDailyUnavailable) {
  Assets a(false);
  BonusGame g(a);
  int lines = 0;
  for (const std::string& l : g.host->log().recorded()) lines += l.find("Bonus words and daily puzzle") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(g.text("daily_caption"), "DAILY: none");
  EXPECT_EQ(g.daily()["available"], false);
  EXPECT_FALSE(g.active("daily_mark"));
  g.run("tap btn_daily");
  EXPECT_TRUE(g.active("P_home"));
  g.run("tap btn_play");
  g.run("spell ERA");
  EXPECT_EQ(g.state()["sound"], "error");
  EXPECT_EQ(g.bonus()["jar"], 0);
}

// One daily puzzle on `date`, played to its end.
void play_daily(BonusGame& g, const std::string& date) {
  ASSERT_EQ(g.run("clock " + date), "ok");
  ASSERT_EQ(g.run("tap btn_daily"), "ok");
  ASSERT_TRUE(g.daily()["playing"]);
  g.finish_board();
  EXPECT_TRUE(g.active("P_home"));
}

TEST(DailyPuzzle, ThreeDatesWithAGapASetBackDateAndARelaunchBeforeTheReward) {
  Assets a;
  BonusGame g(a);
  const int32_t coins = g.prefs().get(game::keys::coins);
  auto paid = [&] { return g.prefs().get(game::keys::coins) - coins; };

  ASSERT_EQ(g.run("clock 2026-03-01"), "ok");
  EXPECT_EQ(g.daily(), (nlohmann::json{{"date", "2026-03-01"}, {"done", false}, {"streak", 0}, {"playing", false},
                                       {"available", true}}));
  EXPECT_TRUE(g.active("daily_mark"));
  EXPECT_EQ(g.text("daily_caption"), "DAILY");
  play_daily(g, "2026-03-01");
  EXPECT_EQ(g.daily()["done"], true);
  EXPECT_EQ(g.daily()["streak"], 1);
  EXPECT_FALSE(g.active("daily_mark"));
  EXPECT_EQ(paid(), 0);  // the reward comes 2 s after the finish: a relaunch first
  g.launch(false);
  EXPECT_EQ(paid(), 50);
  g.launch(false);
  EXPECT_EQ(paid(), 50);  // paid once

  g.run("clock 2026-03-02");
  EXPECT_EQ(g.daily()["done"], false);
  EXPECT_EQ(g.daily()["streak"], 1);
  EXPECT_TRUE(g.active("daily_mark"));
  play_daily(g, "2026-03-02");
  g.run("wait 2.1");
  EXPECT_EQ(paid(), 100);
  EXPECT_EQ(g.daily()["streak"], 2);
  EXPECT_EQ(g.text("daily_streak"), "streak: 2");

  g.run("clock 2026-03-04");  // a day missed
  EXPECT_EQ(g.daily()["streak"], 0);
  play_daily(g, "2026-03-04");
  g.run("wait 2.1");
  EXPECT_EQ(paid(), 150);
  EXPECT_EQ(g.daily()["streak"], 1);

  g.run("clock 2026-03-03");  // set back: nothing to earn, the streak as it was
  EXPECT_EQ(g.daily()["done"], true);
  EXPECT_EQ(g.daily()["streak"], 1);
  play_daily(g, "2026-03-03");
  g.run("wait 2.1");
  EXPECT_EQ(paid(), 150);
  g.run("clock 2026-03-05");
  EXPECT_EQ(g.daily()["streak"], 1);
  play_daily(g, "2026-03-05");
  g.run("wait 2.1");
  EXPECT_EQ(paid(), 200);
  EXPECT_EQ(g.daily()["streak"], 2);

  g.run("clock 2031-07-09");  // far ahead: a new streak
  EXPECT_EQ(g.daily()["streak"], 0);
  play_daily(g, "2031-07-09");
  g.run("wait 2.1");
  EXPECT_EQ(g.daily()["streak"], 1);
  EXPECT_EQ(paid(), 250);
  EXPECT_EQ(g.prefs().get(game::keys::lev), 1);  // the main level never moved
}

TEST(DailyPuzzle, TheDayPicksTheRecordAndTheMainLevelKeepsItsBonusWords) {
  Assets a;
  BonusGame g(a);
  g.run("tap btn_play");
  g.run("spell ERA");
  g.run("tap btn_home");
  g.run("clock 2026-01-02");  // line 1 of the daily list
  g.run("tap btn_daily");
  EXPECT_EQ(g.state()["word_list"], (std::vector<std::string>{"ITS", "SIT"}));
  EXPECT_EQ(g.state()["level_label"], "DAILY");
  EXPECT_EQ(g.bonus()["found"], nlohmann::json::array());
  g.run("tap btn_home");
  g.run("clock 2026-01-04");  // line 0 again
  g.run("tap btn_daily");
  EXPECT_EQ(g.state()["word_list"], (std::vector<std::string>{"OWN", "NOW"}));
  g.run("spell WON");
  EXPECT_EQ(g.bonus()["found"], (std::vector<std::string>{"WON"}));
  EXPECT_EQ(g.bonus()["jar"], 2);
  g.run("tap btn_home");
  g.run("tap btn_play");
  EXPECT_EQ(g.state()["level_label"], "LEVEL: 1");
  EXPECT_EQ(g.state()["word_list"], (std::vector<std::string>{"EAR", "ARE"}));
  EXPECT_EQ(g.bonus()["found"], (std::vector<std::string>{"ERA"}));
  EXPECT_EQ(g.run("clock 2026-02-30"), "error: clock takes a date YYYY-MM-DD");
}

TEST(DailyPuzzle, LeavesTheMainLevelsKeptProgressAsItIs) {
  Assets a;
  BonusGame g(a);
  g.run("tap btn_play");
  g.run("spell ARE");
  g.run("wait 1.3");
  g.launch(false);  // killed in the middle of the main level: its found word is kept
  g.run("clock 2026-01-01");
  g.run("tap btn_daily");
  g.run("tap btn_home");  // left unfinished
  g.run("tap btn_daily");
  g.finish_board();
  ASSERT_TRUE(g.active("P_home"));
  g.run("tap btn_play");
  EXPECT_EQ(g.state()["word_list"], (std::vector<std::string>{"EAR"}));
}

}  // namespace
