// What players do at odd moments, through the real scene: leaving a level right after it ends,
// shuffling twice in quick succession, going home during a found word's reveal, and stored
// counts at the 32-bit limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "economy/coins_count.h"
#include "platform/time/wait.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

int frames_of(float seconds) { return static_cast<int>(eng::wait_frames(seconds)); }

/// Plays level `lev` of the English list to its end; returns its word count.
int finish_level(Game& g, int lev) {
  EXPECT_EQ(g.run("pref lev " + std::to_string(lev)), "ok");
  EXPECT_EQ(g.run("restart"), "ok");
  g.play();
  const std::vector<std::string> words = g.data().word_list;
  for (const std::string& w : words) {
    EXPECT_EQ(g.run("spell " + w), "ok") << w;
    g.frames(frames_of(1.2f));
  }
  EXPECT_TRUE(g.active("Lev_panel"));
  return static_cast<int>(words.size());
}

struct LeaveCase {
  const char* name;
  std::vector<const char*> taps;  // right after the level end, one frame apart
};

class LeaveRightAfterTheEnd : public ::testing::TestWithParam<LeaveCase> {};

// The coins a level pays are fixed when it ends, whatever is built in the next 2 s.
TEST_P(LeaveRightAfterTheEnd, PaysTheEndedLevelsCoins) {
  Game g;
  const int n = finish_level(g, 4);
  for (const char* tap : GetParam().taps) {
    ASSERT_EQ(g.run(std::string("tap ") + tap), "ok") << tap;
  }
  ASSERT_NE(static_cast<int>(g.data().word_list.size()), 0);
  g.frames(frames_of(3.0f));
  EXPECT_EQ(g.prefs().get("coins"), 200 + 10 * n);
  // The panel (hidden by now, so its count is stopped) was set to count to the same pay.
  EXPECT_EQ(g.find("Lev_end_coins")->get<game::coins_count>()->count_max, 10 * n);
  g.frames(10 * n + 2);
  EXPECT_EQ(g.state()["coins_display"], std::to_string(200 + 10 * n));
}

INSTANTIATE_TEST_SUITE_P(Taps, LeaveRightAfterTheEnd,
                         ::testing::Values(LeaveCase{"Next", {"btn_next"}},
                                           LeaveCase{"HomeThenPlay", {"btn_home", "btn_play"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeaveRightAfterTheEnd, TwoQuickLevelsPayEachItsOwn) {
  // No interstitial at the advance (it would cover the board for 2 s).
  Game g([](game::GameOptions& o) { o.services.android_interstitial.clear(); });
  const int first = finish_level(g, 4);
  ASSERT_EQ(g.run("tap btn_next"), "ok");
  // Level 5 finished within the 2 s of level 4's pay.
  const std::vector<std::string> words = g.data().word_list;
  const int second = static_cast<int>(words.size());
  ASSERT_NE(second, first);
  for (const std::string& w : words) {
    ASSERT_EQ(g.run("spell " + w), "ok");
    g.frames(frames_of(0.2f) + frames_of(1.0f));
  }
  g.frames(frames_of(3.0f));
  EXPECT_EQ(g.prefs().get("coins"), 200 + 10 * first + 10 * second);
}

float turn_between(eng::Vec3 a, eng::Vec3 b) {
  float worst = 0;
  for (float d : {a.x - b.x, a.y - b.y, a.z - b.z}) {
    d = std::fmod(std::abs(d), 360.0f);
    worst = std::max(worst, std::min(d, 360.0f - d));
  }
  return worst;
}

// A second shuffle started while the first has the letters half turned: every letter ends in the
// rotation it had before the first.
TEST(Shuffle, TwoInQuickSuccessionLeaveEveryLetterUpright) {
  for (int gap : {1, 10, 20}) {
    Game g;
    g.play();
    std::vector<eng::Vec3> before;
    for (eng::ObjectId id : g.data()._list_letters) before.push_back(g.scene().get(id)->child_object(0)->euler());
    ASSERT_EQ(g.run("tap btn_shuffle"), "ok");
    g.frames(gap);
    ASSERT_EQ(g.run("tap btn_shuffle"), "ok");
    g.frames(frames_of(3.0f));
    for (std::size_t i = 0; i < before.size(); ++i) {
      const eng::GameObject* label = g.scene().get(g.data()._list_letters[i])->child_object(0);
      EXPECT_LT(turn_between(label->euler(), before[i]), 0.01f)
          << label->name() << " after a gap of " << gap << " frames: z " << label->euler().z;
    }
    // The console reports the world rotation, so a script can see a turned letter.
    const auto found = nlohmann::json::parse(g.run("find L_0"));
    ASSERT_TRUE(found["rotation"].is_array());
    EXPECT_EQ(found["rotation"].size(), 3u);
  }
}

// Home during a found word's reveal, then Play: the word counts (it was kept at its acceptance),
// the old reveal's delayed calls pass without touching the board, and the next word is taken.
TEST(HomeDuringAReveal, TheAcceptedWordStaysFoundAndTheBoardTakesTheNext) {
  Game g;
  g.use_levels({R"({"a":["TEA,0,4","EAT,0,2","ATE,0,0"],"d":[],"o":"3,5,TEA"})"});
  g.play();
  const std::vector<std::string> words = g.data().word_list;
  ASSERT_GE(words.size(), 3u);
  ASSERT_EQ(g.run("spell " + words[0]), "ok");
  ASSERT_EQ(g.run("tap btn_home"), "ok");
  g.frames(1);
  EXPECT_EQ(g.text("word_txt_display"), "") << "the old word leaves the word display";
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  const std::string total = std::to_string(words.size());
  EXPECT_EQ(g.state()["counter"], "word:1/" + total);
  EXPECT_EQ(std::count(g.data().word_list.begin(), g.data().word_list.end(), words[0]), 0);
  g.scene().log().clear();
  ASSERT_EQ(g.run("spell " + words[1]), "ok");
  EXPECT_TRUE(g.scene().log().contains("GOOD"));
  EXPECT_EQ(g.state()["sound"], "excellent");
  g.frames(frames_of(1.2f));
  EXPECT_EQ(g.state()["counter"], "word:2/" + total);
  // A third word goes through its whole reveal too.
  ASSERT_EQ(g.run("spell " + words[2]), "ok");
  g.frames(frames_of(1.2f));
  EXPECT_EQ(g.data().word_list.size(), words.size() - 3);
}

// Two words of the same letters, on rows 0 and 2.
const char* const kTeaEat = R"({"a":["TEA,0,2","EAT,0,0"],"d":[],"o":"3,3,TEA"})";

// A quick player spells the next word 5 frames after the last: both are taken, each struck once,
// and the level pays for both.
TEST(QuickWords, TwoWordsFiveFramesApartAreBothAccepted) {
  Game g;
  g.use_levels({kTeaEat});
  g.play();
  ASSERT_EQ(g.state()["counter"], "word:0/2");
  ASSERT_EQ(g.run("spell TEA"), "ok");
  g.frames(5);
  g.scene().log().clear();
  ASSERT_EQ(g.run("spell EAT"), "ok");
  EXPECT_TRUE(g.scene().log().contains("GOOD"));
  EXPECT_EQ(g.text("word_txt_display"), "EAT");
  g.frames(frames_of(1.2f));
  EXPECT_EQ(g.state()["counter"], "word:2/2");
  EXPECT_TRUE(g.data().word_list.empty());
  EXPECT_TRUE(g.active("Lev_panel"));
  g.frames(frames_of(2.0f) + 30);
  EXPECT_EQ(g.prefs().get("coins"), 220);
  EXPECT_EQ(g.state()["coins_display"], "220");
}

// The finger lifts on a second word in the first one's reveal, then Home: both words were
// accepted, so Play finds the board done: it ends at once and pays for both, once.
TEST(QuickWords, SecondWordLiftedMidRevealThenHomeKeepsBothWords) {
  Game g;
  g.use_levels({kTeaEat});
  g.play();
  ASSERT_EQ(g.run("spell TEA"), "ok");
  g.frames(5);
  ASSERT_EQ(g.run("spell EAT"), "ok");
  g.frames(10);
  ASSERT_EQ(g.run("tap btn_home"), "ok");
  g.frames(1);
  EXPECT_EQ(g.text("word_txt_display"), "");
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  EXPECT_TRUE(g.active("Lev_panel"));
  g.frames(frames_of(2.0f) + 30);
  EXPECT_EQ(g.prefs().get("coins"), 220);
  g.frames(frames_of(3.0f));
  EXPECT_EQ(g.prefs().get("coins"), 220);
}

// Coin and level additions stop at the 32-bit limit; past the list's last level the label is
// that of the level of the list played.
TEST(StoredLimits, CoinsAndLevelSaturate) {
  Game g;
  const int n = finish_level(g, 1);
  ASSERT_GT(n, 0);
  ASSERT_EQ(g.run("pref coins 2147483640"), "ok");
  g.frames(frames_of(3.0f));
  EXPECT_EQ(g.prefs().get("coins"), INT_MAX);

  ASSERT_EQ(g.run("pref lev 2147483647"), "ok");
  ASSERT_EQ(g.run("tap btn_next"), "ok");
  EXPECT_EQ(g.prefs().get("lev"), INT_MAX);
  const auto records = static_cast<int64_t>(g.data().list_levels.size());
  EXPECT_EQ(g.state()["level_label"], "LEVEL: " + std::to_string((int64_t{INT_MAX} - 1) % records + 1));
}

// Every stored number the player sees is read through its range: an edited store shows a value
// the game could have written, and the next change goes on from it.
TEST(StoredLimits, OutOfRangeValuesShowThroughTheirRange) {
  struct Case {
    const char* key;
    int32_t stored;
    const char* object;  // the text that shows it
    const char* shown;
  };
  const Case cases[] = {
      {"coins", -5, "Coins_Display", "0"},          {"coins", INT_MIN, "Coins_Display", "0"},
      {"bonus_jar", -1, "bonus_count", "0"},     {"bonus_jar", INT_MAX, "bonus_count", "0"},
      {"daily_streak", -5, "daily_streak", "streak: 0"},
      {"daily_streak", INT_MAX, "daily_streak", "streak: 100000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    Game g;
    if (std::string(c.key) == "daily_streak") {
      ASSERT_EQ(g.run("clock 2026-03-01"), "ok");
      ASSERT_EQ(g.run("pref daily_last 20513"), "ok");  // 2026-03-01
    }
    ASSERT_EQ(g.run("pref " + std::string(c.key) + " " + std::to_string(c.stored)), "ok");
    ASSERT_EQ(g.run("restart"), "ok");
    EXPECT_EQ(g.text(c.object), c.shown);
  }
  // A balance below none buys nothing, and the next pay starts from none.
  Game g;
  ASSERT_EQ(g.run("pref coins -5"), "ok");
  ASSERT_EQ(g.run("restart"), "ok");
  EXPECT_FALSE(g.gui().check_coins(1));
  g.gui().add_coins(10);
  EXPECT_EQ(g.prefs().get("coins"), 10);
  // A level below 1 is level 1: its label and its board.
  for (int32_t lev : {-1, 0, INT_MIN}) {
    ASSERT_EQ(g.run("pref lev " + std::to_string(lev)), "ok");
    ASSERT_EQ(g.run("restart"), "ok");
    g.play();
    EXPECT_EQ(g.state()["level_label"], "LEVEL: 1") << lev;
    EXPECT_EQ(g.state()["record"], 1) << lev;
    ASSERT_EQ(g.run("tap btn_home"), "ok");
  }
}

}  // namespace
