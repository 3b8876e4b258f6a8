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
  EXPECT_EQ(g.text("bonus_word_0"), "ERA");
  EXPECT_FALSE(g.active("bonus_word_1"));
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
  for (const std::string& l : g.host->log().recorded()) lines += l.find("Language en: not loaded") != std::string::npos;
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

  g.run("clock 2026-03-02");  // set back to a day finished: nothing to earn
  EXPECT_EQ(g.daily()["done"], true);
  play_daily(g, "2026-03-02");
  g.run("wait 2.1");
  EXPECT_EQ(paid(), 150);
  g.run("clock 2026-03-03");  // set back to the day missed: open, it pays once, the streak as it was
  EXPECT_EQ(g.daily()["done"], false);
  EXPECT_EQ(g.daily()["streak"], 1);
  play_daily(g, "2026-03-03");
  g.run("wait 2.1");
  EXPECT_EQ(paid(), 200);
  EXPECT_EQ(g.daily()["done"], true);
  EXPECT_EQ(g.daily()["streak"], 1);
  g.run("clock 2026-03-05");
  EXPECT_EQ(g.daily()["streak"], 1);
  play_daily(g, "2026-03-05");
  g.run("wait 2.1");
  EXPECT_EQ(paid(), 250);
  EXPECT_EQ(g.daily()["streak"], 2);

  g.run("clock 2031-07-09");  // far ahead: a new streak
  EXPECT_EQ(g.daily()["streak"], 0);
  play_daily(g, "2031-07-09");
  g.run("wait 2.1");
  EXPECT_EQ(g.daily()["streak"], 1);
  EXPECT_EQ(paid(), 300);
  // Back from far ahead: only the days finished are done.
  for (const char* day : {"2026-03-06", "2027-01-01", "2031-07-08"}) {
    g.run(std::string("clock ") + day);
    EXPECT_EQ(g.daily()["done"], false) << day;
  }
  for (const char* day : {"2026-03-01", "2026-03-05", "2031-07-09"}) {
    g.run(std::string("clock ") + day);
    EXPECT_EQ(g.daily()["done"], true) << day;
  }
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

// A stored found count is checked before anything is read by it: a count past the words stored
// (or past the dictionary) keeps the words that are stored, once each, and the next word goes on
// from them. Indices in the fixture's dictionary: ARE 0, ERA 1, NOW 2, OWN 3, RAE 4, WON 5.
TEST(BonusWords, AStoredCountPastTheWordsStoredKeepsTheWordsThatAre) {
  struct Case {
    const char* slot;
    const char* count;
    int32_t word;      // the index stored as the slot's first word
    const char* shown;  // that word
  };
  const Case cases[] = {{"bonus_main_", "12", 1, "ERA"},
                        {"bonus_main_", "2147483647", 1, "ERA"},
                        {"bonus_daily_", "2147483647", 5, "WON"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + "n " + c.count);
    Assets a;
    BonusGame g(a);
    const std::string slot = c.slot;
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"level", "1"}, {"lang", "1"}, {"n", c.count}, {"0", std::to_string(c.word)}})
      ASSERT_EQ(g.run("pref " + slot + key + " " + value), "ok");
    g.launch(false);
    const bool daily = slot == "bonus_daily_";
    if (daily) ASSERT_EQ(g.run("clock 2026-01-01"), "ok");  // line 0: record 1
    ASSERT_EQ(g.run(daily ? "tap btn_daily" : "tap btn_play"), "ok");
    EXPECT_EQ(g.bonus()["found"], (std::vector<std::string>{c.shown}));
    ASSERT_EQ(g.run("tap btn_bonus"), "ok");
    EXPECT_EQ(g.text("bonus_word_0"), c.shown);  // the panel's first word, and no other
    EXPECT_FALSE(g.active("bonus_word_1"));
    ASSERT_EQ(g.run("tap btn_bonus_close"), "ok");
    if (daily) continue;
    ASSERT_EQ(g.run("spell RAE"), "ok");
    EXPECT_EQ(g.bonus()["found"], (std::vector<std::string>{"ERA", "RAE"}));
    EXPECT_EQ(g.prefs().get(slot + "n"), 2);
    ASSERT_EQ(g.run("spell ERA"), "ok");
    EXPECT_EQ(g.state()["sound"], "bonus_again");
  }
}

// A jar stored past full reads as empty: the next bonus word makes it 1, never a wrapped count.
TEST(BonusWords, AJarStoredPastFullCountsOnFromEmpty) {
  Assets a;
  BonusGame g(a);
  ASSERT_EQ(g.run("pref bonus_jar 2147483647"), "ok");
  g.launch(false);
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  EXPECT_EQ(g.text("bonus_count"), "0");
  const int32_t coins = g.prefs().get(game::keys::coins);
  ASSERT_EQ(g.run("spell ERA"), "ok");
  EXPECT_EQ(g.bonus()["jar"], 1);
  EXPECT_EQ(g.text("bonus_count"), "1");
  EXPECT_EQ(g.prefs().get(game::keys::coins), coins);
}

// Days 1 and 2 done; day 3's puzzle begun, and midnight passes before its last word: it counts
// for day 3 (streak 3), and day 4's own puzzle stays open and pays.
TEST(DailyPuzzle, APuzzleFinishedAfterMidnightCountsForItsOwnDay) {
  Assets a;
  BonusGame g(a);
  const int32_t coins = g.prefs().get(game::keys::coins);
  play_daily(g, "2026-03-01");
  play_daily(g, "2026-03-02");
  g.run("wait 2.1");
  ASSERT_EQ(g.daily()["streak"], 2);
  ASSERT_EQ(g.run("clock 2026-03-03"), "ok");
  ASSERT_EQ(g.run("tap btn_daily"), "ok");
  const auto words = g.state()["word_list"];
  ASSERT_EQ(g.run("spell " + words[0].get<std::string>()), "ok");
  g.run("wait 1.3");
  ASSERT_EQ(g.run("clock 2026-03-04"), "ok");
  g.finish_board();
  ASSERT_TRUE(g.active("P_home"));
  g.run("wait 2.1");
  EXPECT_EQ(g.prefs().get(game::keys::coins), coins + 150);
  EXPECT_EQ(g.prefs().get(game::keys::daily_streak), 3);
  EXPECT_EQ(g.daily()["done"], false);  // 2026-03-04
  EXPECT_EQ(g.daily()["streak"], 3);
  play_daily(g, "2026-03-04");
  g.run("wait 2.1");
  EXPECT_EQ(g.prefs().get(game::keys::coins), coins + 200);
  EXPECT_EQ(g.daily()["streak"], 4);
}

// The daily board is kept as the main level's is: a kill keeps its found word, and it goes on
// after the relaunch.
TEST(DailyPuzzle, TheDailyBoardIsResumedAfterAKill) {
  Assets a;
  BonusGame g(a);
  ASSERT_EQ(g.run("clock 2026-01-01"), "ok");
  ASSERT_EQ(g.run("tap btn_daily"), "ok");
  ASSERT_EQ(g.run("spell OWN"), "ok");
  g.frames(40);  // killed in the word's reveal
  g.launch(false);
  ASSERT_EQ(g.run("clock 2026-01-01"), "ok");
  ASSERT_EQ(g.run("tap btn_daily"), "ok");
  EXPECT_EQ(g.state()["word_list"], (std::vector<std::string>{"NOW"}));
  EXPECT_EQ(g.state()["counter"], "word:1/2");
  const int32_t coins = g.prefs().get(game::keys::coins);
  g.finish_board();
  ASSERT_TRUE(g.active("P_home"));
  g.run("wait 2.1");
  EXPECT_EQ(g.prefs().get(game::keys::coins), coins + 50);
  EXPECT_EQ(g.prefs().get(game::keys::play_daily), 0);  // the record goes with the finish
}

// A pending reward is paid only for a day finished; any other stored value is dropped at launch.
TEST(DailyPuzzle, APendingRewardWithoutAFinishedDayIsDropped) {
  struct Case {
    int32_t pending, last;
  };
  const Case cases[] = {{1, 0}, {7, 0}, {-1, 20513}, {1, 20513}, {1, 2147483647}};  // 20513: 2026-03-01, never finished
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pending) + " " + std::to_string(c.last));
    Assets a;
    BonusGame g(a);
    const int32_t coins = g.prefs().get(game::keys::coins);
    ASSERT_EQ(g.run("pref daily_pending " + std::to_string(c.pending)), "ok");
    ASSERT_EQ(g.run("pref daily_last " + std::to_string(c.last)), "ok");
    g.launch(false);
    EXPECT_EQ(g.prefs().get(game::keys::coins), coins);
    EXPECT_EQ(g.prefs().get(game::keys::daily_pending), 0);
    g.launch(false);
    EXPECT_EQ(g.prefs().get(game::keys::coins), coins);
  }
}

// The streak reads through its range and stops at its cap.
TEST(DailyPuzzle, TheStreakReadsThroughItsRangeAndSaturates) {
  struct Case {
    int32_t stored, after;
  };
  const Case cases[] = {{2147483647, 100000}, {100000, 100000}, {99999, 100000}, {-5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Assets a;
    BonusGame g(a);
    play_daily(g, "2026-03-01");
    g.run("wait 2.1");
    ASSERT_EQ(g.run("pref daily_streak " + std::to_string(c.stored)), "ok");
    play_daily(g, "2026-03-02");
    EXPECT_EQ(g.prefs().get(game::keys::daily_streak), c.after);
    EXPECT_EQ(g.daily()["streak"], c.after);
  }
}

}  // namespace
