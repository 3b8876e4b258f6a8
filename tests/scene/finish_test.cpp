// The level's finish and the first level's hand, through the real scene: the celebration plays
// as the level-complete panel comes up (listed in `state`'s panels), is over within 1.5 s or at a
// tap, leaves the panel's pay and its next button as they were, and leaves the screen idle; the
// hand traces the first word of a list's first level until a letter is pressed, and shows on no
// other board.
#include <cmath>

#include "platform/scene/scene.h"
#include "scene/game_fixture.h"
#include "scene/hand_hint.h"

namespace {

using scene_test::Game;

bool listed(const nlohmann::json& panels, const char* name) {
  for (const auto& p : panels)
    if (p == name) return true;
  return false;
}

// Spells every word of the board; the last one ends the level as its reveal ends.
void spell_all_but_last(Game& g, std::string& last) {
  std::vector<std::string> words = g.state()["word_list"].get<std::vector<std::string>>();
  last = words.back();
  words.pop_back();
  for (const std::string& w : words) {
    ASSERT_EQ(g.run("spell " + w), "ok") << w;
    g.run("wait 1.3");
  }
}

// Steps frames until the level-complete panel is up; returns how many.
int until_panel(Game& g) {
  for (int i = 0; i < 300; ++i) {
    if (g.active("Lev_panel")) return i;
    g.frames(1);
  }
  return -1;
}

// Finishes the board on show and steps into its celebration.
void finish_into_celebration(Game& g) {
  std::string last;
  spell_all_but_last(g, last);
  ASSERT_EQ(g.run("spell " + last), "ok");
  ASSERT_GE(until_panel(g), 0);
  g.frames(2);
  ASSERT_TRUE(listed(g.state()["panels"], "celebration"));
}

TEST(Celebration, PlaysAsThePanelComesUpAndIsOverWithinASecondAndAHalf) {
  Game g;
  g.play();
  const int coins = g.state()["coins"];
  std::string last;
  spell_all_but_last(g, last);
  ASSERT_EQ(g.run("spell " + last), "ok");
  ASSERT_GE(until_panel(g), 0);
  g.frames(1);
  EXPECT_TRUE(listed(g.state()["panels"], "celebration")) << g.state()["panels"];
  // A star is on its way from the card's coin to the coin counter.
  const eng::Vec3 from = g.find("reward_icon")->position(), to = g.find("coin_pill")->position();
  g.run("wait 0.6");
  const eng::Vec3 star = g.find("celebration_star_0")->position();
  EXPECT_GT(std::hypot(star.x - from.x, star.y - from.y), 0.5f);
  EXPECT_LT(std::hypot(star.x - to.x, star.y - to.y), std::hypot(from.x - to.x, from.y - to.y));
  g.run("wait 0.9");  // 1.5 s after the panel came up
  EXPECT_FALSE(listed(g.state()["panels"], "celebration")) << g.state()["panels"];
  EXPECT_TRUE(listed(g.state()["panels"], "Lev_panel"));
  // The pay comes as it always did, 2 s after the level's end, and then the screen is idle.
  g.run("wait 2");
  EXPECT_GT(g.state()["coins"].get<int>(), coins);
  g.frames(120);
  EXPECT_FALSE(g.scene().busy());
}

TEST(Celebration, ATapOnThePanelEndsItAndTheNextButtonStillGoesOn) {
  Game g;
  g.play();
  finish_into_celebration(g);
  ASSERT_EQ(g.run("tap Lev_panel"), "ok");
  EXPECT_FALSE(listed(g.state()["panels"], "celebration"));
  EXPECT_TRUE(g.active("Lev_panel"));

  // The next level's end: NEXT pressed while it plays goes on at once.
  ASSERT_EQ(g.run("tap btn_next"), "ok");
  ASSERT_EQ(g.state()["level"], 2);
  finish_into_celebration(g);
  ASSERT_EQ(g.run("tap btn_next"), "ok");
  EXPECT_EQ(g.state()["level"], 3);
  EXPECT_FALSE(listed(g.state()["panels"], "celebration"));
  EXPECT_FALSE(g.active("Lev_panel"));
}

TEST(HandHint, TracesTheFirstWordOfTheFirstLevelUntilALetterIsPressed) {
  Game g;
  g.play();
  g.frames(1);
  ASSERT_TRUE(g.active("hand_hint"));
  const nlohmann::json dumped = nlohmann::json::parse(g.run("dump hand_hint"));
  EXPECT_TRUE(dumped["active"].get<bool>());
  // Over the first word's letters in turn: it comes near each of them.
  const std::string word = g.state()["word_list"][0];
  std::vector<eng::Vec3> letters;
  for (std::size_t i = 0; i < g.data()._list_letters.size(); ++i)
    letters.push_back(g.scene().get(g.data()._list_letters[i])->position());
  std::vector<bool> visited(letters.size(), false);
  for (int f = 0; f < 180; ++f) {
    g.frames(1);
    const eng::Vec3 h = g.find("hand_hint")->position();
    for (std::size_t i = 0; i < letters.size(); ++i)
      if (std::hypot(h.x - game::hand_hint::kFingertip.x - letters[i].x, h.y - game::hand_hint::kFingertip.y - letters[i].y) <
          0.05f)
        visited[i] = true;
  }
  int near = 0;
  for (bool v : visited) near += v;
  EXPECT_EQ(near, static_cast<int>(word.size())) << word;  // each of the word's letters, no other
  EXPECT_TRUE(g.scene().busy());

  ASSERT_EQ(g.run("press L_0"), "ok");
  g.frames(1);
  EXPECT_FALSE(g.active("hand_hint"));
  g.run("release");
  g.frames(30);
  EXPECT_FALSE(g.active("hand_hint"));
}

TEST(HandHint, ShowsOnNoOtherBoard) {
  Game g;
  g.run("pref lev 2");
  g.run("restart");
  g.play();
  g.frames(2);
  EXPECT_FALSE(g.active("hand_hint"));
  g.run("tap btn_home");
  ASSERT_EQ(g.run("tap btn_daily"), "ok");
  g.frames(2);
  EXPECT_TRUE(g.state()["daily"]["playing"].get<bool>());
  EXPECT_FALSE(g.active("hand_hint"));
}

}  // namespace
