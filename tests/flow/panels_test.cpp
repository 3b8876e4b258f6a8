// Switches, language, panels and messages through the real scene's buttons.
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

// A game past its first start, on the home screen with the settings panel open.
struct Settings : Game {
  Settings() {
    run("tap btn_lang_close");
    run("tap btn_settings");
  }
};

TEST(Switches, MusicOffAndOnAgain) {
  Settings g;
  ASSERT_TRUE(g.active("P_Settings"));
  g.run("tap btn_music");
  EXPECT_FALSE(g.active("music_on"));
  EXPECT_TRUE(g.active("music_off"));
  EXPECT_FALSE(g.state()["music"]["playing"]);
  EXPECT_EQ(g.prefs().get("music"), 0);
  EXPECT_EQ(g.gui().btn_state_music, 0);
  g.run("tap btn_music");
  EXPECT_TRUE(g.active("music_on"));
  EXPECT_FALSE(g.active("music_off"));
  EXPECT_EQ(g.state()["music"], (nlohmann::json{{"clip", "Home_"}, {"playing", true}}));
  EXPECT_EQ(g.prefs().get("music"), 1);
}

TEST(Switches, MusicSwitchedOnAfterALaunchWithMusicOffPlaysTheHomeLoop) {
  Settings g;
  g.run("tap btn_music");  // off, and stored
  g.launch(false);         // a new launch: no music cue plays while music is off
  g.run("tap btn_settings");
  EXPECT_FALSE(g.state()["music"]["playing"]);
  g.run("tap btn_music");
  EXPECT_EQ(g.state()["music"], (nlohmann::json{{"clip", "Home_"}, {"playing", true}}));
}

TEST(Switches, SoundOffPlaysItsCloseCueThenSilence) {
  Settings g;
  g.run("tap btn_sounds");
  EXPECT_EQ(g.state()["sound"], "box_close");
  EXPECT_TRUE(g.active("sounds_off"));
  EXPECT_EQ(g.prefs().get("sounds"), 0);
  g.run("tap btn_settings_close");  // would play box_close
  g.run("tap btn_lang");            // would play box_Open
  g.run("tap btn_en");              // would play btn_clicked
  EXPECT_EQ(g.audio().box.get(g.scene())->last_started(), "box_close");
  g.run("tap btn_lang_close");
  g.run("tap btn_settings");
  g.run("tap btn_sounds");          // on again: its own cue is silent (the old setting)
  g.run("tap btn_settings_close");
  EXPECT_EQ(g.state()["sound"], "box_close");
  EXPECT_EQ(g.prefs().get("sounds"), 1);
}

// Stored values other than 0 and 1 read as the first-run value, on: the switch shows on, the
// music plays, and the first tap switches it off and stores 0.
TEST(Switches, OddStoredValuesReadAsOnAndTheSwitchesWorkAtOnce) {
  Game g;
  g.run("pref music 5");
  g.run("pref sounds -2");
  g.run("restart");
  EXPECT_EQ(g.gui().btn_state_music, 1);
  EXPECT_EQ(g.gui().btn_state_sounds, 1);
  EXPECT_TRUE(g.find("music_on")->active_self());
  EXPECT_FALSE(g.find("music_off")->active_self());
  EXPECT_TRUE(g.find("sounds_on")->active_self());
  EXPECT_EQ(g.state()["music"], (nlohmann::json{{"clip", "Home_"}, {"playing", true}}));
  g.run("tap btn_lang_close");
  g.run("tap btn_settings");
  EXPECT_EQ(g.state()["sound"], "box_Open");  // the sounds are on
  g.run("tap btn_music");
  g.run("tap btn_sounds");
  EXPECT_EQ(g.prefs().get("music"), 0);
  EXPECT_EQ(g.prefs().get("sounds"), 0);
  EXPECT_TRUE(g.active("music_off"));
  EXPECT_TRUE(g.active("sounds_off"));
  EXPECT_FALSE(g.state()["music"]["playing"]);
}

// A stored value changed from outside the switches (the console here; a purchase or a start-up
// repair write the same way) shows on the switch, and the music follows, at once.
TEST(Switches, FollowTheStoreWhoeverChangesIt) {
  Settings g;
  struct Case {
    const char* command;
    bool music_on, sounds_on, music_playing;
  };
  for (const Case& c : {Case{"pref music 0", false, true, false}, Case{"pref sounds 0", false, false, false},
                        Case{"pref music 1", true, false, true}, Case{"pref sounds 1", true, true, true}}) {
    ASSERT_EQ(g.run(c.command), "ok");
    EXPECT_EQ(g.active("music_on"), c.music_on) << c.command;
    EXPECT_EQ(g.active("music_off"), !c.music_on) << c.command;
    EXPECT_EQ(g.active("sounds_on"), c.sounds_on) << c.command;
    EXPECT_EQ(g.state()["music"]["playing"], c.music_playing) << c.command;
    EXPECT_EQ(g.gui().btn_state_sounds, c.sounds_on ? 1 : 0) << c.command;
  }
  g.run("pref music 0");
  g.run("tap btn_music");  // the tap reads the store as the console left it
  EXPECT_TRUE(g.active("music_on"));
  EXPECT_EQ(g.prefs().get("music"), 1);
}

TEST(Language, AStoredLanguageFromTheConsoleShowsAtOnce) {
  Game g;
  ASSERT_TRUE(g.active("P_lang"));
  ASSERT_EQ(g.run("pref lang 2"), "ok");
  EXPECT_TRUE(g.active("tr_selected"));
  EXPECT_FALSE(g.active("en_selected"));
  // The interface draws in Turkish at once: the card's title among its texts.
  const eng::GameObject* card = g.find("lang_card");
  ASSERT_TRUE(card);
  std::string drawn;
  for (eng::ObjectId c : card->children())
    if (const eng::GameObject* o = g.scene().get(c); o && o->name() == "title") drawn = o->get<eng::Text>()->drawn();
  EXPECT_EQ(drawn, "D\u0130L");
}

TEST(Language, ChoosingTurkishTakesEffectAtTheNextBuild) {
  Game g;
  g.run("tap btn_tr");
  EXPECT_TRUE(g.active("tr_selected"));
  EXPECT_FALSE(g.active("tr_idle"));
  EXPECT_TRUE(g.active("en_idle"));
  EXPECT_EQ(g.prefs().get("lang"), 2);
  EXPECT_EQ(g.state()["sound"], "btn_clicked");
  EXPECT_TRUE(g.active("P_lang"));  // stays open until closed
  g.run("tap btn_lang_close");
  g.run("tap btn_play");
  EXPECT_EQ(g.state()["list"], "tr");
  const std::vector<std::string> turkish = g.data().word_list;
  // Back to English from the home screen: the board in play keeps its words until the next build.
  g.run("tap btn_home");
  g.run("tap btn_lang");
  g.run("tap btn_en");
  EXPECT_EQ(g.prefs().get("lang"), 1);
  EXPECT_TRUE(g.active("en_selected"));
  g.run("tap btn_lang_close");
  g.run("tap btn_play");
  EXPECT_EQ(g.state()["list"], "en");
  EXPECT_EQ(g.state()["level"], 1);
  EXPECT_NE(g.data().word_list, turkish);
}

// The buttons are laid out unselected; after a relaunch, opening the panel marks the stored choice.
TEST(Language, OpeningThePanelAfterARelaunchMarksTheStoredChoice) {
  struct Case {
    const char* choose;
    const char* selected;
    const char* idle;
  };
  for (const Case& c : {Case{"btn_tr", "tr_selected", "en_idle"}, Case{"btn_en", "en_selected", "tr_idle"}}) {
    SCOPED_TRACE(c.choose);
    Game g;
    g.run(std::string("tap ") + c.choose);
    g.run("tap btn_lang_close");
    ASSERT_EQ(g.run("restart"), "ok");
    ASSERT_EQ(g.run("tap btn_lang"), "ok");
    ASSERT_TRUE(g.active("P_lang"));
    EXPECT_TRUE(g.active(c.selected));
    EXPECT_TRUE(g.active(c.idle));
    EXPECT_FALSE(g.active(c.selected[0] == 't' ? "tr_idle" : "en_idle"));
    EXPECT_FALSE(g.active(c.idle[0] == 'e' ? "en_selected" : "tr_selected"));
  }
}

TEST(Language, StoredValueOutsideOneAndTwoIgnoresTheButtons) {
  Game g;
  g.run("pref lang 0");
  g.gui().btn_lang_clicked(2);
  EXPECT_EQ(g.prefs().get("lang"), 0);
  EXPECT_TRUE(g.active("en_selected"));
}

TEST(Panels, OpenAndCloseWithTheirCues) {
  Game g;
  g.run("tap btn_lang_close");
  struct Case {
    const char* open;
    const char* close;
    const char* panel;
  };
  for (const Case& c : {Case{"btn_settings", "btn_settings_close", "P_Settings"},
                        Case{"btn_store", "btn_store_close", "P_store"}}) {
    SCOPED_TRACE(c.panel);
    g.run(std::string("tap ") + c.open);
    EXPECT_TRUE(g.active(c.panel));
    EXPECT_EQ(g.state()["sound"], "box_Open");
    g.run(std::string("tap ") + c.close);
    EXPECT_FALSE(g.active(c.panel));
    EXPECT_EQ(g.state()["sound"], "box_close");
  }
}

// The licences open from the settings card, over it, and close back to it; the attribution the
// deny lists' licence asks for is on the panel.
TEST(Panels, LicencesOpenFromSettingsAndNameTheirSources) {
  Settings g;
  g.run("tap btn_licences");
  ASSERT_TRUE(g.active("P_notices"));
  EXPECT_EQ(g.state()["sound"], "box_Open");
  EXPECT_NE(g.state()["panels"].dump().find("P_notices"), std::string::npos);
  const std::string text = g.find("notices_text")->get<eng::Text>()->text();
  for (const char* source : {"MIT", "DejaVu", "SCOWL", "CC BY 4.0", "THIRD_PARTY_NOTICES"})
    EXPECT_NE(text.find(source), std::string::npos) << source;
  g.run("tap btn_notices_close");
  EXPECT_FALSE(g.active("P_notices"));
  EXPECT_TRUE(g.active("P_Settings"));
  EXPECT_EQ(g.state()["sound"], "box_close");
}

TEST(Panels, WheelOpensFromLevelTwenty) {
  Game g;
  g.run("tap btn_lang_close");
  g.gui().PLayer_lev = 19;
  g.run("tap btn_wheel");
  EXPECT_FALSE(g.active("P_wheel"));
  EXPECT_TRUE(g.active("info"));
  EXPECT_TRUE(g.active("info_5"));
  EXPECT_EQ(g.state()["sound"], "note_error");
  g.frames(119);
  EXPECT_TRUE(g.active("info"));
  g.frames(1);
  EXPECT_FALSE(g.active("info"));
  g.gui().PLayer_lev = 20;
  g.run("tap btn_wheel");
  EXPECT_TRUE(g.active("P_wheel"));
  g.run("tap btn_wheel_close");
  EXPECT_FALSE(g.active("P_wheel"));
}

// Each message schedules its own hide: a second message shown 1 s after a first vanishes 1 s later.
TEST(Messages, OverlappingMessagesHideWithTheFirst) {
  Game g;
  g.gui().show_info(1);
  g.frames(60);
  g.gui().show_info(2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g.active("info_" + std::to_string(i)), i == 2) << i;
  g.frames(59);
  EXPECT_TRUE(g.active("info"));
  g.frames(1);
  EXPECT_FALSE(g.active("info"));
  g.frames(60);  // the second hide finds the panel hidden already
  EXPECT_FALSE(g.active("info"));
}

TEST(Messages, IndexWithoutAMessageShowsTheEmptyPanel) {
  Game g;
  g.gui().show_info(9);
  EXPECT_TRUE(g.active("info"));
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(g.active("info_" + std::to_string(i)));
  g.frames(120);
  EXPECT_FALSE(g.active("info"));
}

TEST(TapPanel, BlocksUntilLowered) {
  Game g;
  g.run("tap btn_lang_close");
  g.gui().run_tap_panel();
  g.run("tap btn_settings");
  EXPECT_FALSE(g.active("P_Settings"));
  g.gui().stop_tap_panel();
  g.run("tap btn_settings");
  EXPECT_TRUE(g.active("P_Settings"));
}

// Loading a power's unlock level shows its message; other levels show none.
TEST(Messages, UnlockLevelsShowTheirMessage) {
  Game g;
  g.play();
  const int cases[][2] = {{5, 4}, {10, 2}, {15, 1}, {20, 3}, {11, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    g.gui().hide_info();
    g.data().get_level_data(c[0]);
    EXPECT_EQ(g.active("info"), c[1] >= 0);
    if (c[1] >= 0) {
      EXPECT_TRUE(g.active("info_" + std::to_string(c[1])));
    }
  }
}

}  // namespace
