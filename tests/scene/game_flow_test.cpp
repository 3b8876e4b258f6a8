// Whole-game tests through the real scene and the console: launches, starting, finishing and
// leaving levels.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "board/level_check.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

nlohmann::json panels(Game& g) { return g.state()["panels"]; }

TEST(GameFlow, FirstLaunch) {
  Game g;
  const std::map<std::string, int32_t, std::less<>> first_run = {
      {"game_install", 1}, {"power_dice", -1}, {"power_fire", -1}, {"power_rocket", -1}, {"power_hint", -1},
      {"is_dice", -1},     {"is_fire", -1},    {"is_rocket", -1},  {"is_hint", -1},      {"music", 1},
      {"sounds", 1},       {"lev", 1},         {"coins", 200},     {"lang", 1},
      {"rate_us", 0}};  // created by the rate prompt at its own start-up
  EXPECT_EQ(g.prefs().entries(), first_run);
  nlohmann::json s = g.state();
  EXPECT_EQ(s["panels"], (nlohmann::json{"P_home", "P_lang", "stop_tap"}));
  EXPECT_EQ(s["coins_display"], "200");
  EXPECT_EQ(s["level_label"], "");
  EXPECT_EQ(s["music"], (nlohmann::json{{"clip", "Home_"}, {"playing", true}}));
  EXPECT_TRUE(g.active("en_selected"));
  EXPECT_FALSE(g.active("tr_selected"));

  // The tap-blocking panel keeps the home screen's buttons out of reach.
  g.run("tap btn_play");
  EXPECT_TRUE(g.active("P_home"));
  g.run("tap btn_lang_close");
  EXPECT_EQ(panels(g), (nlohmann::json{"P_home"}));
  g.run("tap btn_play");
  EXPECT_FALSE(g.active("P_home"));
}

TEST(GameFlow, ALaunchInStepsEndsWhereALaunchAtOnceDoes) {
  // The page launches a step a task; the steps together make the same game, saved the same way.
  scene_test::TempDir at_once_dir, in_steps_dir;
  auto options = [](const std::string& dir) {
    game::GameOptions o;
    o.data_dir = dir;
    o.assets_dir = WORDGAME_TEST_ASSETS;
    o.fixed_seed = true;
    o.seed = 7;
    return o;
  };
  game::GameHost at_once(options(at_once_dir.path));
  game::GameHost in_steps(game::GameHost::InSteps{}, options(in_steps_dir.path));
  EXPECT_FALSE(in_steps.launch_step()) << "the stores";
  EXPECT_FALSE(in_steps.launch_step()) << "the scene's build";
  EXPECT_TRUE(in_steps.launch_step()) << "its waking and first frame";
  EXPECT_TRUE(in_steps.launch_step()) << "launched: nothing more to do";
  EXPECT_EQ(in_steps.state(), at_once.state());
  EXPECT_EQ(in_steps.prefs().entries(), at_once.prefs().entries());
  EXPECT_EQ(in_steps.scene().frame(), at_once.scene().frame());
}

TEST(GameFlow, SecondLaunchKeepsProgress) {
  Game g;
  ASSERT_EQ(g.run("pref coins 350"), "ok");
  ASSERT_EQ(g.run("pref lev 12"), "ok");
  ASSERT_EQ(g.run("pref music 0"), "ok");
  ASSERT_EQ(g.run("restart"), "ok");
  nlohmann::json s = g.state();
  EXPECT_EQ(s["coins"], 350);
  EXPECT_EQ(s["coins_display"], "350");
  EXPECT_EQ(s["level"], 12);
  EXPECT_EQ(s["panels"], (nlohmann::json{"P_home"}));
  EXPECT_EQ(g.prefs().get("music"), 0);
  EXPECT_EQ(g.prefs().get("is_dice"), -1);
  EXPECT_FALSE(s["music"]["playing"]);
  g.play();
  EXPECT_EQ(g.state()["level_label"], "LEVEL: 12");
  EXPECT_EQ(g.state()["record"], 12);
}

// One changed byte in the save: the previous save takes its place, or, without one, every record
// that still parses; a value lost with the damage takes its first-run value.
TEST(GameFlow, ADamagedSaveLosesOnlyWhatTheDamageTouched) {
  Game g;
  ASSERT_EQ(g.run("tap btn_lang_close"), "ok");
  ASSERT_EQ(g.run("pref txn_local-a-1 1"), "ok");
  ASSERT_EQ(g.run("pref lev 12"), "ok");
  ASSERT_EQ(g.run("pref coins 350"), "ok");
  const std::string path = g.dir.path + "/" + game::GameHost::kPrefsFile;
  auto damage = [&](const std::string& from, const std::string& to) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  };
  damage(" coins 350\n", " coins abc\n");
  g.launch(false);
  EXPECT_EQ(g.state()["level"], 12);  // the previous save: everything but the last change
  EXPECT_EQ(g.state()["coins"], 200);
  EXPECT_EQ(g.prefs().get("txn_local-a-1"), 1);

  ASSERT_EQ(g.run("pref coins 350"), "ok");
  std::filesystem::remove(path + ".prev");
  damage(" coins 350\n", " coins abc\n");
  g.launch(false);
  nlohmann::json s = g.state();
  EXPECT_EQ(s["level"], 12);
  EXPECT_EQ(s["coins"], 200);  // its record is dropped: the first-run balance
  EXPECT_EQ(g.prefs().get("txn_local-a-1"), 1);
  EXPECT_EQ(s["panels"], (nlohmann::json{"P_home"})) << "the language stays chosen";
  EXPECT_TRUE(g.host->log().contains("prefs: 1 stored values were missing and took their first-run values"));
}

TEST(GameFlow, AnUnusableDataFolderKeepsTheSessionInMemoryAcrossARestart) {
  game::GameOptions o;
  o.data_dir = "/dev/null/wordgame";  // can never be a folder
  o.assets_dir = WORDGAME_TEST_ASSETS;
  game::GameHost host(o);
  eng::Console console(host);
  EXPECT_TRUE(host.prefs_in_memory());
  // Set in memory; the reply says it reached no disk.
  ASSERT_EQ(console.execute("pref coins 350"), "error: the preferences could not be saved");
  ASSERT_EQ(console.execute("restart"), "ok");
  EXPECT_EQ(host.state()["coins"], 350);
  EXPECT_EQ(host.prefs().get("game_install"), 1) << "no second first run";
}

TEST(GameFlow, DebugModeWipesTheStore) {
  Game g;
  g.run("pref coins 350");
  g.run("pref lev 12");
  g.run("pref rate_us 1");
  g.run("pref power_hint 3");
  g.launch(/*debug_mode=*/true);
  nlohmann::json s = g.state();
  EXPECT_EQ(s["coins"], 200);
  EXPECT_EQ(s["level"], 1);
  EXPECT_EQ(g.prefs().get("power_hint"), -1);
  EXPECT_EQ(g.prefs().get("rate_us"), 0);  // wiped, then created again by the rate prompt
  EXPECT_EQ(s["panels"], (nlohmann::json{"P_home", "P_lang", "stop_tap"}));
}

TEST(GameFlow, StartAtLevelOneBuildsRecordOne) {
  Game g;
  g.play();
  game::CheckedLevel first;
  ASSERT_TRUE(check_level_record(g.lists().list_levels_en[0], first).ok);
  const std::size_t words = first.across.size() + first.down.size();
  nlohmann::json s = g.state();
  EXPECT_EQ(s["level_label"], "LEVEL: 1");
  EXPECT_EQ(s["counter"], "word:0/" + std::to_string(words));
  EXPECT_EQ(s["word_list"].size(), words);
  EXPECT_EQ(s["record"], 1);
  EXPECT_EQ(s["sound"], "start_");
  EXPECT_EQ(s["music"]["clip"], "Game_play");
  g.frames(1);
  EXPECT_TRUE(g.scene().find_all_with_tag("cell_off").empty());
  EXPECT_EQ(g.scene().get(g.data().parent_cells)->child_count(),
            static_cast<int>(g.data().lettter_cell_pos.size()) - 1);
}

// Play level 1 to its end by spelling every word, collect its coins, go on to level 2.
TEST(GameFlow, FinishLevelThenNext) {
  Game g;
  g.play();
  const std::vector<std::string> words = g.data().word_list;
  const int n = static_cast<int>(words.size());
  for (const std::string& w : words) {
    ASSERT_EQ(g.run("spell " + w), "ok") << w;
    g.run("wait 1.3");
  }
  EXPECT_TRUE(g.active("Lev_panel"));
  EXPECT_EQ(g.state()["sound"], "win");
  g.run("wait 2.1");
  EXPECT_EQ(g.state()["coins"], 200 + 10 * n);
  g.run("wait 2");  // both counters have reached their ends
  EXPECT_EQ(g.text("Lev_end_coins"), std::to_string(10 * n));
  EXPECT_EQ(g.state()["coins_display"], std::to_string(200 + 10 * n));

  g.run("tap btn_next");
  nlohmann::json s = g.state();
  EXPECT_EQ(g.prefs().get("lev"), 2);
  EXPECT_EQ(s["level"], 2);
  EXPECT_EQ(s["level_label"], "LEVEL: 2");
  EXPECT_EQ(s["record"], 2);
  EXPECT_FALSE(g.active("Lev_panel"));
  EXPECT_EQ(s["sound"], "start_");
  // Saved: a new launch starts from level 2.
  g.run("restart");
  EXPECT_EQ(g.state()["level"], 2);
}

TEST(GameFlow, HomeThenPlayGoesOnWithTheSameLevel) {
  Game g;
  g.run("pref lev 3");
  g.run("restart");
  g.play();
  const std::vector<std::string> words = g.data().word_list;
  ASSERT_EQ(g.run("spell " + words[0]), "ok");
  g.run("wait 1.3");
  ASSERT_EQ(g.data().word_list.size(), words.size() - 1);
  g.run("tap btn_home");
  nlohmann::json s = g.state();
  EXPECT_EQ(s["panels"], (nlohmann::json{"P_home"}));
  EXPECT_EQ(s["music"]["clip"], "Home_");
  EXPECT_TRUE(g.data().word_list.empty());
  g.frames(1);
  EXPECT_EQ(g.scene().get(g.data().parent_cells)->child_count(), 0);
  EXPECT_EQ(g.scene().get(g.data().letter_parent)->child_count(), 0);
  g.run("tap btn_play");
  EXPECT_EQ(g.data().word_list, std::vector<std::string>(words.begin() + 1, words.end()));
  EXPECT_EQ(g.state()["level"], 3);
  EXPECT_EQ(g.state()["counter"], "word:1/" + std::to_string(words.size()));
}

// The last level of the list is followed by its first, said so, and labelled as the level it is;
// the player level keeps growing (the powers and the wheel stay open).
TEST(GameFlow, PastTheLastLevelEveryLevelIsDoneAndPlayGoesRoundFromLevelOne) {
  Game g;
  g.use_levels({R"({"a":["ONE,0,0"],"d":[],"o":"3,1,ONE"})", R"({"a":["TWO,0,0"],"d":[],"o":"3,1,TWO"})"});
  g.run("pref lev 2");
  g.gui().PLayer_lev = 2;
  g.play();
  EXPECT_EQ(g.state()["level_label"], "LEVEL: 2");
  EXPECT_FALSE(g.active("info_7"));
  g.data().END_Level();
  g.run("tap btn_next");
  nlohmann::json s = g.state();
  EXPECT_EQ(s["level_label"], "LEVEL: 1");
  EXPECT_TRUE(g.active("info_7"));
  EXPECT_EQ(g.text("info_7"), "Every level is done! Playing again from level 1");
  EXPECT_EQ(s["word_list"], (nlohmann::json{"ONE"}));
  EXPECT_EQ(g.prefs().get("lev"), 3);
  g.data().END_Level();
  g.run("wait 2.5");
  g.run("tap btn_next");
  EXPECT_EQ(g.state()["level_label"], "LEVEL: 2");
  EXPECT_EQ(g.state()["word_list"], (nlohmann::json{"TWO"}));
}

}  // namespace
