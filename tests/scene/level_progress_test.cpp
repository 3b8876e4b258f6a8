// The level in play kept with the progress, through the real scene and the preference file: the
// words found and the cells a power revealed come back after a relaunch (home screen, then Play
// goes on where the level was), each in the save of the change that made it; a kept record of
// another level, or of a record the list no longer holds, is dropped with one log line.
#include <algorithm>
#include <string>
#include <vector>

#include "board/lev_word.h"
#include "entry/controle_manager.h"
#include "flow/pref_keys.h"
#include "platform/prefs/file_prefs.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

// The store as the next launch would find it on the disk.
eng::FilePrefs::Entries on_disk(Game& g) {
  eng::Log quiet;
  return eng::FilePrefs::open(g.dir.path, game::GameHost::kPrefsFile, quiet).store->entries();
}

int32_t stored(const eng::FilePrefs::Entries& e, const std::string& key) {
  auto it = e.find(key);
  return it == e.end() ? 0 : it->second;
}

int progress_lines(Game& g) {
  int n = 0;
  for (const std::string& line : g.host->log().recorded()) n += line.rfind("progress: ", 0) == 0;
  return n;
}

void start_at(Game& g, int lev) {
  ASSERT_EQ(g.run("pref lev " + std::to_string(lev)), "ok");
  ASSERT_EQ(g.run("restart"), "ok");
  g.play();
}

eng::Color label_colour(Game& g, const std::string& cell) {
  eng::GameObject* c = g.scene().get(g.scene().find(cell));
  const eng::Text* t = c && c->child_object(0) ? c->child_object(0)->get<eng::Text>() : nullptr;
  return t ? t->color() : eng::Color{};
}

TEST(LevelProgress, AFoundWordComesBackAfterARelaunchAndTheLevelPaysOnce) {
  Game g;
  start_at(g, 3);
  const std::vector<std::string> words = g.data().word_list;
  ASSERT_GE(words.size(), 2u);
  const std::vector<std::string> cells = board::split_plain(g.data().word_list_pos[0], '-');
  ASSERT_EQ(g.run("spell " + words[0]), "ok");
  g.run("wait 1.3");
  const std::vector<std::string> hidden_before = g.data().lettter_cell_pos;
  EXPECT_EQ(stored(on_disk(g), game::keys::play_lev), 3);  // saved with the word

  g.launch(false);
  EXPECT_EQ(g.state()["panels"], (nlohmann::json{"P_home"}));
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  nlohmann::json s = g.state();
  EXPECT_EQ(s["level"], 3);
  EXPECT_EQ(g.data().word_list, std::vector<std::string>(words.begin() + 1, words.end()));
  EXPECT_EQ(g.data().lettter_cell_pos, hidden_before);
  EXPECT_EQ(s["counter"], "word:1/" + std::to_string(words.size()));
  const auto* entry = g.scene().component<game::controle_manager>(g.scene().find("Game_Manager"));
  for (std::size_t k = 1; k < cells.size(); ++k) EXPECT_EQ(label_colour(g, cells[k]), entry->cell_txt_color) << cells[k];
  EXPECT_EQ(progress_lines(g), 1);

  for (std::size_t i = 1; i < words.size(); ++i) {
    ASSERT_EQ(g.run("spell " + words[i]), "ok");
    g.run("wait 1.3");
  }
  EXPECT_TRUE(g.active("Lev_panel"));
  g.run("wait 2.1");
  EXPECT_EQ(g.prefs().get("coins"), 200 + 10 * static_cast<int32_t>(words.size()));
  EXPECT_EQ(stored(on_disk(g), game::keys::play_lev), 0);  // the record goes with the pay
}

// The last word found, then the app stops before the pay: the relaunched level ends at once and
// pays, once.
TEST(LevelProgress, ALevelWhoseWordsWereAllFoundEndsAndPaysAtTheNextPlay) {
  Game g;
  start_at(g, 2);
  const std::vector<std::string> words = g.data().word_list;
  for (const std::string& w : words) {
    ASSERT_EQ(g.run("spell " + w), "ok");
    g.run("wait 1.3");
  }
  ASSERT_TRUE(g.active("Lev_panel"));
  g.launch(false);
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  EXPECT_TRUE(g.active("Lev_panel"));
  g.run("wait 2.1");
  EXPECT_EQ(g.prefs().get("coins"), 200 + 10 * static_cast<int32_t>(words.size()));
  g.launch(false);
  EXPECT_EQ(g.state()["level"], 3);  // paid: the next level
}

// A hint's cell is in the save that spends the hint.
TEST(LevelProgress, ACellAPowerRevealedIsSavedWithTheUseAndComesBack) {
  Game g;
  ASSERT_EQ(g.run("pref power_hint 2"), "ok");
  start_at(g, 6);
  std::vector<std::string> before = g.data().lettter_cell_pos;
  ASSERT_EQ(g.run("tap btn_power_3"), "ok");
  std::vector<std::string> after = g.data().lettter_cell_pos;
  ASSERT_EQ(after.size() + 1, before.size());
  const auto disk = on_disk(g);
  EXPECT_EQ(stored(disk, game::keys::power_hint), 1);
  int bits = 0;
  for (int k = 0; k < 5; ++k)
    bits += __builtin_popcount(static_cast<uint32_t>(stored(disk, game::keys::play_cells_prefix + std::to_string(k))));
  EXPECT_EQ(bits, 1) << "the revealed cell is in the same save as the use";
  std::string revealed;
  for (const std::string& c : before)
    if (std::find(after.begin(), after.end(), c) == after.end()) revealed = c;

  g.frames(200);  // the hint's flight ends
  g.launch(false);
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  EXPECT_EQ(g.data().lettter_cell_pos, after);
  EXPECT_EQ(label_colour(g, revealed).a, 1.0f);
  EXPECT_EQ(g.prefs().get("power_hint"), 1);
}

TEST(LevelProgress, ARecordOfAnotherLevelOrOfAChangedListIsDroppedWithOneLine) {
  Game g;
  start_at(g, 3);
  const std::vector<std::string> words = g.data().word_list;
  ASSERT_EQ(g.run("spell " + words[0]), "ok");
  g.run("wait 1.3");
  ASSERT_EQ(g.run("pref lev 4"), "ok");  // the record is of level 3
  g.launch(false);
  g.play();
  EXPECT_EQ(progress_lines(g), 1);
  EXPECT_TRUE(g.host->log().contains("progress: the kept record of level 3 is not of level 4; dropped"));
  EXPECT_EQ(g.state()["counter"], "word:0/" + std::to_string(g.data().word_list.size()));

  // Level 4 with one word found, then a list whose fourth record is another one.
  const std::vector<std::string> four = g.data().word_list;
  ASSERT_EQ(g.run("spell " + four[0]), "ok");
  g.run("wait 1.3");
  g.launch(false);
  std::vector<std::string> list;
  for (std::size_t i = 0; i < g.lists().list_levels_en.size(); ++i) list.push_back(g.lists().list_levels_en[i]);
  std::swap(list[3], list[4]);
  g.use_levels(list);
  g.play();
  EXPECT_TRUE(g.host->log().contains("progress: the kept record of level 4 no longer matches its level in the list; dropped"));
  EXPECT_EQ(g.state()["counter"], "word:0/" + std::to_string(g.data().word_list.size()));
  EXPECT_EQ(g.prefs().get(game::keys::play_lev), 0);
}

// Home keeps the level as a kill does: the found words, the cells a power revealed and the
// spent use, for the main level and the daily board alike, each going on with its own.
TEST(LevelProgress, GoingHomeKeepsTheLevelAndTheDailyBoardAsAKillDoes) {
  Game g;
  ASSERT_EQ(g.run("pref power_hint 3"), "ok");
  start_at(g, 6);
  const std::vector<std::string> words = g.data().word_list;
  ASSERT_EQ(g.run("spell " + words[0]), "ok");
  g.run("wait 1.3");
  ASSERT_EQ(g.run("tap btn_power_3"), "ok");
  g.run("wait 2.1");
  const std::vector<std::string> hidden_main = g.data().lettter_cell_pos;
  const std::string counter_main = g.state()["counter"];
  ASSERT_EQ(g.run("tap btn_home"), "ok");

  ASSERT_EQ(g.run("clock 2026-03-01"), "ok");
  ASSERT_EQ(g.run("tap btn_daily"), "ok");
  const std::vector<std::string> daily_words = g.data().word_list;
  ASSERT_GE(daily_words.size(), 2u);
  ASSERT_EQ(g.run("spell " + daily_words[0]), "ok");
  g.run("wait 1.3");
  ASSERT_EQ(g.run("tap btn_power_3"), "ok");
  g.run("wait 2.1");
  const std::vector<std::string> hidden_daily = g.data().lettter_cell_pos;
  const std::string counter_daily = g.state()["counter"];
  ASSERT_EQ(g.run("tap btn_home"), "ok");

  // Through Home, then through a kill: each board comes back as it was left.
  for (bool relaunch : {false, true}) {
    SCOPED_TRACE(relaunch ? "after a relaunch" : "after Home");
    if (relaunch) {
      g.launch(false);
      ASSERT_EQ(g.run("clock 2026-03-01"), "ok");
    }
    ASSERT_EQ(g.run("tap btn_play"), "ok");
    EXPECT_EQ(g.data().lettter_cell_pos, hidden_main);
    EXPECT_EQ(g.state()["counter"], counter_main);
    ASSERT_EQ(g.run("tap btn_home"), "ok");
    ASSERT_EQ(g.run("tap btn_daily"), "ok");
    EXPECT_EQ(g.data().lettter_cell_pos, hidden_daily);
    EXPECT_EQ(g.state()["counter"], counter_daily);
    ASSERT_EQ(g.run("tap btn_home"), "ok");
    EXPECT_EQ(g.prefs().get("power_hint"), 1);
  }
  // The next day's puzzle is another board: the kept one is dropped.
  ASSERT_EQ(g.run("clock 2026-03-02"), "ok");
  ASSERT_EQ(g.run("tap btn_daily"), "ok");
  EXPECT_EQ(g.state()["counter"], "word:0/" + std::to_string(g.data().word_list.size()));
}

// A word is kept from its acceptance: a kill during its reveal (before its reset) keeps it.
TEST(LevelProgress, AWordAcceptedJustBeforeAKillIsFoundAfterTheRelaunch) {
  Game g;
  start_at(g, 3);
  const std::vector<std::string> words = g.data().word_list;
  ASSERT_EQ(g.run("spell " + words[0]), "ok");
  g.frames(40);  // the success cue has played; the reset is 1.2 s away
  EXPECT_EQ(stored(on_disk(g), game::keys::play_lev), 3);
  g.launch(false);
  ASSERT_EQ(g.run("tap btn_play"), "ok");
  EXPECT_EQ(g.data().word_list, std::vector<std::string>(words.begin() + 1, words.end()));
  EXPECT_EQ(g.state()["counter"], "word:1/" + std::to_string(words.size()));
}

// Finish level 1, Home on the level-complete panel, Play: the next level, paid once.
TEST(LevelProgress, HomeAfterALevelEndsGoesOnToTheNextLevelAndPaysOnce) {
  for (double wait : {0.5, 2.5}) {  // Home before the pay is due, and after it
    SCOPED_TRACE(wait);
    Game g;
    g.play();
    const std::vector<std::string> words = g.data().word_list;
    for (const std::string& w : words) {
      ASSERT_EQ(g.run("spell " + w), "ok");
      g.run("wait 1.3");
    }
    ASSERT_TRUE(g.active("Lev_panel"));
    g.run("wait " + std::to_string(wait));
    const int32_t paid = 200 + 10 * static_cast<int32_t>(words.size());
    ASSERT_EQ(g.run("tap btn_home"), "ok");
    EXPECT_EQ(g.prefs().get("coins"), paid);
    ASSERT_EQ(g.run("tap btn_play"), "ok");
    EXPECT_EQ(g.state()["level"], 2);
    EXPECT_EQ(g.state()["level_label"], "LEVEL: 2");
    g.run("wait 3");
    EXPECT_EQ(g.prefs().get("coins"), paid);
    EXPECT_EQ(stored(on_disk(g), game::keys::lev), 2);
  }
}

}  // namespace
