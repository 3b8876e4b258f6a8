// The rate prompt through the real scene: offered until the player rates, rating opens the
// store page once and pays 500 coins once, the level-15 offer, and odd stored values.
#include "scene/game_fixture.h"
#include "services/ratebox.h"

namespace {

using scene_test::Game;

game::ratebox& rate(Game& g) { return *g.scene().component<game::ratebox>(g.host->roots().gui); }

int opens(Game& g) {
  int n = 0;
  for (const auto& l : g.host->log().recorded()) n += l.rfind("open: ", 0) == 0;
  return n;
}

TEST(RatePrompt, TheFirstStartUpCreatesTheKeyAndOffersThePrompt) {
  Game g;
  EXPECT_TRUE(g.prefs().has("rate_us"));
  EXPECT_EQ(g.prefs().get("rate_us"), 0);
  EXPECT_TRUE(g.state()["rate_prompt"]);
  EXPECT_EQ(g.text("rate_text"), "Enjoying the game? Rate it and get 500 coins");
}

TEST(RatePrompt, RatingOpensThePageOncePaysFiveHundredOnceAndHidesThePrompt) {
  Game g;
  ASSERT_EQ(g.run("tap btn_lang_close"), "ok");
  ASSERT_EQ(g.run("tap btn_rate_go"), "ok");
  EXPECT_TRUE(g.host->log().contains("open: " + game::ServiceSettings().rate_url));
  EXPECT_EQ(g.prefs().get("rate_us"), 1);
  EXPECT_FALSE(g.state()["rate_prompt"]);
  EXPECT_EQ(g.prefs().get("coins"), 700);
  g.frames(1);
  EXPECT_EQ(g.text("Coins_Display"), "400");  // in hundreds: 300 with 700 in the first frame
  g.frames(10);
  EXPECT_EQ(g.text("Coins_Display"), "700");
  // A second press in the same frame, and any later one, pays nothing.
  rate(g).rate();
  rate(g).rate();
  EXPECT_EQ(g.prefs().get("coins"), 700);
  EXPECT_EQ(opens(g), 1);
}

TEST(RatePrompt, AfterRatingTheNextStartUpsHideItAlsoAtLevelFifteen) {
  Game g;
  rate(g).rate();
  ASSERT_EQ(g.run("pref lev 15"), "ok");
  ASSERT_EQ(g.run("restart"), "ok");
  EXPECT_FALSE(g.state()["rate_prompt"]);
  rate(g).show_rate_box();
  EXPECT_FALSE(g.state()["rate_prompt"]);
}

TEST(RatePrompt, LevelFifteenOffersItWhileNotRated) {
  Game g;
  ASSERT_EQ(g.run("pref lev 15"), "ok");
  ASSERT_EQ(g.run("restart"), "ok");
  EXPECT_TRUE(g.state()["rate_prompt"]);
}

TEST(RatePrompt, OddStoredValuesLeaveThePromptAsTheSceneHasIt) {
  for (int32_t odd : {2, -1, 7}) {
    Game g;
    ASSERT_EQ(g.run("pref rate_us " + std::to_string(odd)), "ok");
    ASSERT_EQ(g.run("restart"), "ok");
    EXPECT_TRUE(g.state()["rate_prompt"]) << odd;  // built shown
    g.find("btn_rate")->set_active(false);
    rate(g).show_rate_box();
    rate(g).checkis_rate();
    EXPECT_FALSE(g.state()["rate_prompt"]) << odd;
    EXPECT_EQ(g.prefs().get("rate_us"), odd);
  }
}

TEST(RatePrompt, ARefusedAddressIsNotOpenedButTheRatingStands) {
  Game g([](game::GameOptions& o) { o.services.rate_url = "http://example.invalid/page"; });
  rate(g).rate();
  EXPECT_EQ(opens(g), 1);
  EXPECT_TRUE(g.host->log().contains("open: refused http://example.invalid/page (not an https: address)"));
  EXPECT_EQ(g.prefs().get("rate_us"), 1);
  EXPECT_EQ(g.prefs().get("coins"), 700);
}

}  // namespace
