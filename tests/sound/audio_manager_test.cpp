// The clips of the scene and the gates of the sound cues.
#include <set>

#include "scene/game_fixture.h"
#include "sound/clips.h"

namespace {

using scene_test::Game;

// Duplicates show up as a size difference: each set keeps one copy of equal names or equal
// samples, so two clips sharing either would leave that set smaller than the list.
TEST(Clips, EveryClipExistsAndIsDistinct) {
  Game g;
  game::Audio_Manager& a = g.audio();
  // This list is kept by hand and its size is compared with that of make_game_clips().all(), so a
  // clip added there has to be added here too.
  std::vector<eng::ClipPtr> all = {a.box_Open, a.box_close, a.power_btn, a.btn_clicked, a.roll,
                                   a.box_btn,  a.note_error, a.start_,   a.win,         a.excellent,
                                   a.error,    a.bonus,     a.bonus_again_, a.Game_play, a.Home_};
  EXPECT_GE(a.letter_tap.size(), 10u);
  all.insert(all.end(), a.letter_tap.begin(), a.letter_tap.end());
  std::set<std::string> names;
  std::set<std::vector<int16_t>> sounds;
  for (const auto& c : all) {
    // Asserted rather than expected, because the lines below dereference the clip.
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->samples().empty()) << c->name;
    EXPECT_EQ(c->samples().size(), c->length()) << c->name << ": made as long as it was timed";
    names.insert(c->name);
    sounds.insert(c->samples());
  }
  EXPECT_EQ(names.size(), all.size());
  EXPECT_EQ(game::make_game_clips().all().size(), all.size()) << "all() lists every clip";
  EXPECT_EQ(sounds.size(), all.size());
  EXPECT_TRUE(g.audio().MBG.get(g.scene())->loop());
}

// Effect cues play only while the sound switch is exactly 1, music cues only while music is.
TEST(Cues, GatedBySwitches) {
  struct Case {
    int32_t sounds, music;
    bool effects, tunes;
  };
  // The 2 and the -1 show that a nonzero switch is not enough: both count as off.
  const Case cases[] = {{1, 1, true, true}, {0, 1, false, true}, {2, 0, false, false}, {1, -1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sounds) + "/" + std::to_string(c.music));
    Game g;
    game::Audio_Manager& a = g.audio();
    eng::AudioSource& fx = *a.box.get(g.scene());
    eng::AudioSource& mbg = *a.MBG.get(g.scene());
    g.gui().btn_state_sounds = c.sounds;
    g.gui().btn_state_music = c.music;
    // Silenced first, so that is_playing() below can be true only through the win cue.
    fx.stop();
    const std::string before = fx.last_started();
    a.win_Game();
    EXPECT_EQ(fx.is_playing(), c.effects);
    EXPECT_EQ(fx.last_started(), c.effects ? "win" : before);
    a.Letter_tap(3);
    EXPECT_EQ(fx.last_started(), c.effects ? "letter_tap_3" : before);
    // Music off leaves the source as it is: still the home tune, still playing.
    a.start_MBG_game_play();
    EXPECT_EQ(mbg.clip()->name, c.tunes ? "Game_play" : "Home_");
    EXPECT_TRUE(mbg.is_playing());
    a.stop_music();  // ignores the switch
    EXPECT_FALSE(mbg.is_playing());
    // Resuming ignores the switch as well: the rows with music at 0 and -1 also expect the tune to
    // play.
    a.resume_music();
    EXPECT_TRUE(mbg.is_playing());
  }
}

TEST(Cues, SharedSourceAndLetterPositions) {
  Game g;
  game::Audio_Manager& a = g.audio();
  eng::AudioSource& fx = *a.box.get(g.scene());
  // Both cues go through the one source, so the second replaces the first and its clip is the one
  // left.
  a.correct_word();
  a.bad_word();
  EXPECT_EQ(fx.clip()->name, "error");
  EXPECT_TRUE(fx.is_playing());
  for (int i = 0; i < 5; ++i) {
    a.Letter_tap(i);
    EXPECT_EQ(fx.last_started(), "letter_tap_" + std::to_string(i));
  }
  // A position past the end of the list plays nothing.
  a.Letter_tap(static_cast<int32_t>(a.letter_tap.size()));
  // A negative position is refused too; after both calls the last start is still letter_tap_4,
  // from the loop's final pass.
  a.Letter_tap(-1);
  EXPECT_EQ(fx.last_started(), "letter_tap_4");
}

TEST(Cues, LevelStartAndHomeSwitchTheMusic) {
  Game g;
  g.play();
  EXPECT_EQ(g.state()["sound"], "start_");
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(g.state()["music"], (nlohmann::json{{"clip", "Game_play"}, {"playing", true}}));
  g.run("tap btn_home");
  EXPECT_EQ(g.state()["sound"], "btn_clicked");
  EXPECT_EQ(g.state()["music"], (nlohmann::json{{"clip", "Home_"}, {"playing", true}}));
}

}  // namespace
