// Whole levels through the real scene, headless: level 1 of both lists played to the end from the
// console with `spell`, the letter-tap cues of a drag, and the shuffle button on the real wheel.
#include <gtest/gtest.h>

#include <algorithm>

#include "entry/controle_manager.h"
#include "platform/time/wait.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

struct ListCase {
  const char* name;
  int lang_button;  // 0: keep English; 2: choose Turkish on the first-start panel
};

class WholeLevel : public ::testing::TestWithParam<ListCase> {};

TEST_P(WholeLevel, LevelOnePlayedToTheEndWithSpell) {
  Game g;
  if (GetParam().lang_button == 2) {
    ASSERT_EQ(g.run("tap btn_tr"), "ok");
  }
  g.play();
  ASSERT_EQ(g.state()["list"], GetParam().name);
  ASSERT_EQ(g.state()["record"], 1);
  const std::vector<std::string> words = g.data().word_list;
  const int n = static_cast<int>(words.size());
  ASSERT_GT(n, 0);
  // The wheel has one button per letter (code point) of the record.
  EXPECT_EQ(g.data()._list_letters.size(), g.data()._list_letter.size());

  for (int k = 0; k < n; ++k) {
    const std::string& w = words[k];
    g.scene().log().clear();
    ASSERT_EQ(g.run("spell " + w), "ok") << w;
    EXPECT_TRUE(g.scene().log().contains("GOOD")) << w;
    EXPECT_EQ(g.state()["sound"], "excellent");
    const int64_t released = g.scene().frame();
    if (k + 1 < n) {
      g.frames(static_cast<int>(eng::wait_frames(1.2f)));
      EXPECT_EQ(g.state()["counter"], "word:" + std::to_string(k + 1) + "/" + std::to_string(n));
      // Spelled again: rejected, the counter stays.
      ASSERT_EQ(g.run("spell " + w), "ok");
      EXPECT_EQ(g.state()["sound"], "error");
      EXPECT_EQ(g.state()["counter"], "word:" + std::to_string(k + 1) + "/" + std::to_string(n));
      continue;
    }
    // The last word: the win cue at the reset, 1.2 s after the release.
    g.frames(static_cast<int>(eng::wait_frames(1.2f)) - 1);
    EXPECT_FALSE(g.active("Lev_panel"));
    g.frames(1);
    EXPECT_EQ(g.scene().frame() - released, eng::wait_frames(1.2f));
    EXPECT_TRUE(g.active("Lev_panel"));
    EXPECT_EQ(g.state()["sound"], "win");
    EXPECT_EQ(g.state()["counter"], "word:" + std::to_string(n) + "/" + std::to_string(n));
  }
  // The coins 2 s later, counted up on the panel to the amount paid.
  const int paid = 10 * n;
  g.frames(static_cast<int>(eng::wait_frames(2.0f)) - 1);
  EXPECT_EQ(g.prefs().get("coins"), 200);
  g.frames(1);
  EXPECT_EQ(g.prefs().get("coins"), 200 + paid);
  g.frames(paid + 2);
  EXPECT_EQ(g.text("Lev_end_coins"), std::to_string(paid));
  EXPECT_EQ(g.state()["coins_display"], std::to_string(200 + paid));
}

INSTANTIATE_TEST_SUITE_P(Lists, WholeLevel, ::testing::Values(ListCase{"en", 0}, ListCase{"tr", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WholeGame, TurkishLettersSpellOnTheRealWheel) {
  Game g;
  g.use_levels({}, {R"({"a":["ÇİĞ,0,4"],"d":["ĞÖŞÜI,2,4"],"o":"3,5,ÇİĞÖŞÜI"})"});
  ASSERT_EQ(g.run("tap btn_tr"), "ok");
  g.play();
  ASSERT_EQ(g.data()._list_letters.size(), 7u);
  EXPECT_EQ(g.data()._list_letter, (std::vector<std::string>{"Ç", "İ", "Ğ", "Ö", "Ş", "Ü", "I"}));
  ASSERT_EQ(g.run("spell ÇİĞ"), "ok");
  EXPECT_EQ(g.state()["sound"], "excellent");
  g.run("wait 1.3");
  ASSERT_EQ(g.run("spell ĞÖŞÜI"), "ok");
  g.run("wait 1.3");
  EXPECT_TRUE(g.active("Lev_panel"));
}

TEST(WholeGame, LetterTapCuesCountFromZeroInEveryDrag) {
  Game g;
  g.use_levels({R"({"a":["ABCDE,0,1","BAD,0,0"],"d":[],"o":"5,2,ABCDE"})"});
  g.play();
  ASSERT_EQ(g.data().word_list.size(), 2u);
  for (int drag = 0; drag < 2; ++drag) {
    g.run("press L_0");
    g.run("frames 1");
    EXPECT_EQ(g.state()["sound"], "letter_tap_0");
    for (int i = 1; i < 5; ++i) {
      g.run("move L_" + std::to_string(i));
      EXPECT_EQ(g.state()["sound"], "letter_tap_" + std::to_string(i));
    }
    g.run("move L_2");  // back over a chosen letter: no cue
    EXPECT_EQ(g.state()["sound"], "letter_tap_4");
    g.run("release");
    EXPECT_EQ(g.state()["sound"], drag == 0 ? "excellent" : "error");
    g.run("wait 1.3");
  }
}

TEST(WholeGame, ShuffleButtonRedrawsTheLabelsOfTheRealWheel) {
  Game g;
  g.use_levels({R"({"a":["ABCDEFG,0,0"],"d":[],"o":"7,1,ABCDEFG"})"});
  g.play();
  std::vector<std::string> built = g.data()._list_letter;
  bool changed = false;
  for (int k = 0; k < 5 && !changed; ++k) {
    ASSERT_EQ(g.run("tap btn_shuffle"), "ok");
    g.run("wait 1");
    std::vector<std::string> shown;
    for (eng::ObjectId b : g.data()._list_letters)
      shown.push_back(g.scene().get(b)->child_object(0)->get<eng::Text>()->text());
    changed = shown != built;
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, built);
  }
  EXPECT_TRUE(changed);
  EXPECT_EQ(g.data()._list_letter, built);
  // The shuffled wheel still spells the word.
  ASSERT_EQ(g.run("spell ABCDEFG"), "ok");
  EXPECT_EQ(g.state()["sound"], "excellent");
}

}  // namespace
