// The advert placements through the real scene and the local advert network: the banner, the
// interstitial at each level advance, and the rewarded video's coins (earned, closed early,
// reported twice, reported from another thread).
#include "platform/core/log.h"
#include "platform/services/local_ad_network.h"
#include "scene/game_fixture.h"
#include "services/ads_manager.h"

namespace {

using scene_test::Game;
using Net = eng::LocalAdNetwork;

game::Ads_Manager& ads(Game& g) { return *g.scene().component<game::Ads_Manager>(g.host->roots().gui); }

// The network fills an interstitial at every advance (no fill cap).
void uncapped(game::GameOptions& o) {
  o.services.interstitial_first_level = 0;
  o.services.interstitial_gap_seconds = 0;
}

int count_logged(Game& g, const std::string& prefix) {
  int n = 0;
  for (const auto& l : g.host->log().recorded()) n += l.rfind(prefix, 0) == 0;
  return n;
}

TEST(Adverts, EveryAdvertIsLoadedForItsUnit) {
  Game g;
  g.frames(Net::kLoadFrames);
  const game::ServiceSettings defaults;
  EXPECT_TRUE(g.host->log().contains("ad network: banner loaded for unit " + defaults.android_banner));
  EXPECT_TRUE(g.host->log().contains("ad network: interstitial loaded for unit " + defaults.android_interstitial));
  EXPECT_TRUE(g.host->log().contains("ad network: rewarded video loaded for unit " + defaults.android_reward));
  EXPECT_EQ(g.state()["ads"], (nlohmann::json{{"banner", true}, {"interstitial_loaded", true}, {"reward_loaded", true}}));
}

TEST(Adverts, TheTestSwitchUsesTheNetworksTestUnits) {
  Game g([](game::GameOptions& o) {
    o.services.test_id = true;
    o.services.android_banner = o.services.android_interstitial = o.services.android_reward = "mine";
  });
  g.frames(Net::kLoadFrames);
  const game::ServiceSettings defaults;
  EXPECT_TRUE(g.host->log().contains("ad network: banner loaded for unit " + defaults.test_banner));
  EXPECT_TRUE(g.host->log().contains("ad network: interstitial loaded for unit " + defaults.test_interstitial));
  EXPECT_TRUE(g.host->log().contains("ad network: rewarded video loaded for unit " + defaults.test_reward));
  EXPECT_EQ(count_logged(g, "ad network: banner loaded for unit mine"), 0);
}

TEST(Adverts, TheBannerStaysHiddenFromTheFirstLevelOn) {
  Game g;
  g.frames(Net::kLoadFrames);
  EXPECT_TRUE(g.state()["ads"]["banner"]);
  EXPECT_TRUE(g.find("ad_banner")->tag() == "advert");
  g.play();
  EXPECT_FALSE(g.state()["ads"]["banner"]);
  ASSERT_EQ(g.run("tap btn_home"), "ok");
  g.frames(120);
  EXPECT_FALSE(g.state()["ads"]["banner"]);
}

TEST(Adverts, ABannerHiddenBeforeItLoadedStaysHidden) {
  Game g;
  g.play();
  g.frames(Net::kLoadFrames);
  EXPECT_EQ(count_logged(g, "ad network: banner loaded"), 1);
  EXPECT_FALSE(g.state()["ads"]["banner"]);
}

TEST(Adverts, EachLevelAdvanceShowsTheLoadedInterstitialAndLoadsAnother) {
  Game g(uncapped);
  g.play();
  g.frames(Net::kLoadFrames);
  g.gui().Next_Lev();
  EXPECT_TRUE(g.active("ad_interstitial"));
  EXPECT_FALSE(g.state()["ads"]["interstitial_loaded"]);  // the next one is loading
  g.frames(1);  // the network's events reach the game in the next frame
  EXPECT_EQ(count_logged(g, "OnAdLoaded event received."), 1);  // the first one's opening
  // Closable after 2 s only.
  g.frames(Net::kCloseAfterFrames - 3);
  EXPECT_FALSE(g.active("btn_ad_close"));
  g.frames(2);
  EXPECT_TRUE(g.active("btn_ad_close"));
  ASSERT_EQ(g.run("tap btn_ad_close"), "ok");
  EXPECT_FALSE(g.active("ad_interstitial"));
  g.frames(1);
  EXPECT_EQ(count_logged(g, "OnAdLoaded event received."), 2);  // and its closing
  EXPECT_TRUE(g.state()["ads"]["interstitial_loaded"]);
  g.gui().Next_Lev();
  EXPECT_TRUE(g.active("ad_interstitial"));
  EXPECT_EQ(count_logged(g, "ad network: showing the interstitial"), 2);
  g.frames(Net::kCloseAfterFrames);
  ASSERT_EQ(g.run("tap btn_ad_close"), "ok");
  g.frames(1);
  EXPECT_EQ(count_logged(g, "OnAdLoaded event received."), 2);  // later ones have no handlers
  EXPECT_FALSE(g.state()["ads"]["banner"]);
}

TEST(Adverts, TwoAdvancesBeforeALoadShowNothingAndKeepOnlyTheLastLoad) {
  Game g(uncapped);
  g.play();
  g.gui().Next_Lev();
  g.gui().Next_Lev();
  EXPECT_FALSE(g.active("ad_interstitial"));
  g.frames(Net::kLoadFrames);
  EXPECT_EQ(count_logged(g, "ad network: interstitial loaded"), 1);
  EXPECT_TRUE(g.state()["ads"]["interstitial_loaded"]);
  EXPECT_EQ(count_logged(g, "ad network: showing"), 0);
}

TEST(Adverts, AnAdvertWithoutAUnitNeverLoads) {
  Game g([](game::GameOptions& o) {
    uncapped(o);
    o.services.android_interstitial.clear();
  });
  g.play();
  g.frames(Net::kLoadFrames);
  EXPECT_TRUE(g.host->log().contains("ad network: the interstitial failed to load: no advert unit"));
  EXPECT_FALSE(g.state()["ads"]["interstitial_loaded"]);
  g.gui().Next_Lev();
  EXPECT_FALSE(g.active("ad_interstitial"));
}

// Raises the tap-blocking panel as the offer box does, asks for the video and lets it run.
void watch(Game& g, int frames) {
  g.gui().run_tap_panel();
  ads(g).showRewardVideo();
  ASSERT_TRUE(g.active("ad_rewarded"));
  EXPECT_FALSE(g.state()["ads"]["reward_loaded"]);  // a fresh one is loading
  g.frames(frames);
}

TEST(Adverts, AnEarnedRewardPaysOneHundredOnceAndLowersTheTapPanel) {
  Game g;
  g.frames(Net::kLoadFrames);
  watch(g, Net::kRewardFrames - 1);
  EXPECT_EQ(g.text("ad_countdown"), "1");
  EXPECT_FALSE(g.active("btn_ad_close"));
  EXPECT_EQ(g.prefs().get("coins"), 200);
  g.frames(1);
  EXPECT_EQ(g.prefs().get("coins"), 300);
  EXPECT_FALSE(g.active("stop_tap"));
  // The display counts up one by one from the first frame's 201 to 300.
  g.frames(1);
  EXPECT_EQ(g.text("Coins_Display"), "202");
  g.frames(100);
  EXPECT_EQ(g.text("Coins_Display"), "300");
  ASSERT_EQ(g.run("tap btn_ad_close"), "ok");
  EXPECT_FALSE(g.active("ad_rewarded"));
  EXPECT_EQ(g.prefs().get("coins"), 300);
  EXPECT_TRUE(g.state()["ads"]["reward_loaded"]);
}

TEST(Adverts, TheOfferBoxsWatchButtonPaysOnceLowersTheTapPanelAndLeavesTheBox) {
  Game g;
  g.play();
  g.frames(Net::kLoadFrames);
  ASSERT_EQ(g.run("tap btn_ads_offer"), "ok");
  ASSERT_TRUE(g.active("watch_ads_box"));
  ASSERT_TRUE(g.active("stop_tap"));
  ASSERT_EQ(g.run("tap btn_watch_ad"), "ok");
  ASSERT_TRUE(g.active("ad_rewarded"));
  g.frames(Net::kRewardFrames);
  EXPECT_EQ(g.prefs().get("coins"), 300);
  EXPECT_FALSE(g.active("stop_tap"));
  EXPECT_TRUE(g.active("watch_ads_box"));
  ASSERT_EQ(g.run("tap btn_ad_close"), "ok");
  g.frames(Net::kRewardFrames);
  EXPECT_EQ(g.prefs().get("coins"), 300);
  EXPECT_TRUE(g.active("watch_ads_box"));
}

TEST(Adverts, AVideoClosedEarlyPaysNothing) {
  Game g;
  g.frames(Net::kLoadFrames);
  watch(g, Net::kRewardFrames / 2);
  ASSERT_EQ(g.run("tap btn_ad_skip"), "ok");
  EXPECT_FALSE(g.active("ad_rewarded"));
  g.frames(Net::kRewardFrames);
  EXPECT_EQ(g.prefs().get("coins"), 200);
  EXPECT_TRUE(g.active("stop_tap"));
}

TEST(Adverts, AVideoNotYetLoadedShowsNothing) {
  Game g;
  g.gui().run_tap_panel();
  ads(g).showRewardVideo();
  EXPECT_FALSE(g.active("ad_rewarded"));
  g.frames(Net::kRewardFrames + Net::kLoadFrames);
  EXPECT_EQ(g.prefs().get("coins"), 200);
}

TEST(Adverts, ARewardReportedTwicePaysOnce) {
  Game g;
  g.frames(Net::kLoadFrames);
  ASSERT_EQ(g.run("service reward-twice"), "ok");
  watch(g, Net::kRewardFrames);
  g.frames(120);
  EXPECT_EQ(g.prefs().get("coins"), 300);
  EXPECT_TRUE(g.host->log().contains("Ads_Manager: the video's reward was reported again; paid once"));
}

TEST(Adverts, EventsFromAnotherThreadReachTheGameOnTheMainThread) {
  Game g;
  g.frames(Net::kLoadFrames);
  const std::size_t checks_before = eng::global_log().recorded().size();
  ASSERT_EQ(g.run("service events-off-thread"), "ok");
  watch(g, Net::kRewardFrames);
  EXPECT_EQ(g.prefs().get("coins"), 300);
  EXPECT_FALSE(g.active("stop_tap"));
  ASSERT_EQ(g.run("tap btn_ad_close"), "ok");
  const auto& checks = eng::global_log().recorded();
  for (std::size_t i = checks_before; i < checks.size(); ++i) ADD_FAILURE() << checks[i];
}

TEST(Adverts, ServiceCommandsRefuseBadWords) {
  Game g;
  EXPECT_EQ(g.run("service"), "error: service takes store-init-fail REASON, redeliver, stop-before-ack, "
                              "reward-twice or events-off-thread");
  EXPECT_EQ(g.run("service reward-twice now"), "error: service reward-twice takes no argument");
  EXPECT_EQ(g.run("service fly"), g.run("service"));
}

}  // namespace

namespace {

bool in_panels(Game& g, const std::string& name) {
  const nlohmann::json st = g.state();  // kept: the loop must not run over a temporary's member
  for (const auto& p : st["panels"])
    if (p == name) return true;
  return false;
}

// Advances one level with a loaded interstitial waiting; true when one was shown.
bool advance_shows_advert(Game& g) {
  g.frames(Net::kLoadFrames);
  g.gui().Next_Lev();
  const bool shown = g.active("ad_interstitial");
  EXPECT_EQ(in_panels(g, "ad_interstitial"), shown);
  if (shown) {
    g.frames(Net::kCloseAfterFrames);
    EXPECT_EQ(g.run("tap btn_ad_close"), "ok");
    EXPECT_FALSE(in_panels(g, "ad_interstitial"));
  }
  return shown;
}

TEST(Adverts, TheNetworkFillsNoInterstitialBeforeLevelSixThenOneEveryThreeMinutes) {
  Game g;
  g.play();
  for (int lev = 1; lev < 5; ++lev) EXPECT_FALSE(advance_shows_advert(g)) << "advance from level " << lev;
  EXPECT_TRUE(g.host->log().contains("ad network: no interstitial to show (below the first level)"));
  EXPECT_TRUE(advance_shows_advert(g));  // 5 to 6
  EXPECT_FALSE(advance_shows_advert(g));
  EXPECT_TRUE(g.host->log().contains("ad network: no interstitial to show (too soon after the last one)"));
  // Three minutes of game time after the last one was shown (the two advances took
  // 2 * kLoadFrames + kCloseAfterFrames of them), the next fills.
  const int since_shown = 2 * Net::kLoadFrames + Net::kCloseAfterFrames;
  g.frames(180 * eng::kFramesPerSecond - since_shown - Net::kLoadFrames - 1);
  EXPECT_FALSE(advance_shows_advert(g));
  g.frames(1);
  EXPECT_TRUE(advance_shows_advert(g));
  // A new launch has no wait.
  ASSERT_EQ(g.run("restart"), "ok");
  g.play();
  EXPECT_TRUE(advance_shows_advert(g));
}

// The full-screen adverts' Close is nowhere over the letter ring, on a tall, a short and a
// turned screen: at every point of every letter button the advert's own backdrop is hit, never
// its Close; and the Close sits in the screen's top corner.
TEST(Adverts, TheCloseControlIsAwayFromTheLetters) {
  const eng::Vec2 screens[] = {{1080, 1920}, {360, 640}, {390, 844}, {844, 390}};
  for (const eng::Vec2 px : screens) {
    SCOPED_TRACE(std::to_string(px.x) + "x" + std::to_string(px.y));
    Game g(uncapped);
    g.host->set_screen_size(px);
    g.play();
    g.frames(Net::kLoadFrames);
    g.gui().Next_Lev();
    g.frames(Net::kCloseAfterFrames);
    ASSERT_TRUE(g.active("btn_ad_close"));
    eng::Scene& s = g.scene();
    const eng::ObjectId close = s.find("btn_ad_close");
    ASSERT_FALSE(g.data()._list_letters.empty());
    for (eng::ObjectId id : g.data()._list_letters) {
      const eng::GameObject* letter = s.get(id);
      ASSERT_NE(letter, nullptr);
      const eng::Vec2 half = letter->size() * 0.5f;
      for (float fx : {-1.0f, 0.0f, 1.0f})
        for (float fy : {-1.0f, 0.0f, 1.0f}) {
          const eng::Vec3 at = letter->world_matrix().transform_point({half.x * fx, half.y * fy, 0});
          const eng::ObjectId hit = s.input().hit_test(s, s.camera().world_to_screen(at));
          EXPECT_NE(hit, close) << letter->name() << " " << fx << "," << fy;
          EXPECT_TRUE(s.get(hit) && s.get(hit)->name() == "ad_interstitial") << letter->name();
        }
    }
    // In the top left corner: within a fifth of the screen's width and of its height.
    const eng::Vec2 at = s.camera().world_to_screen(s.get(close)->position());
    EXPECT_GT(at.y, px.y * 0.8f);
    EXPECT_LT(at.x, px.x * 0.2f);
    EXPECT_GT(at.x, 0.0f);
    EXPECT_LT(at.y, px.y);
  }
}

// A level advance that unlocks a power tells it in the message panel, which draws above the
// interstitial of that advance for its whole two seconds.
TEST(Adverts, AnUnlockNoticeShowsAboveTheInterstitialForTwoSeconds) {
  Game g(uncapped);
  g.run("pref lev 9");
  g.run("restart");
  g.play();
  g.frames(Net::kLoadFrames);
  g.gui().Next_Lev();  // 9 to 10: the fire
  ASSERT_TRUE(g.active("ad_interstitial"));
  ASSERT_TRUE(g.active("info_2"));
  const eng::GameObject* info = g.find("info");
  const eng::GameObject* advert = g.find("ad_interstitial");
  ASSERT_EQ(info->parent(), advert->parent());
  EXPECT_GT(info->sibling_index(), advert->sibling_index());  // the later child draws on top
  g.frames(Net::kCloseAfterFrames - 1);
  EXPECT_TRUE(g.active("info"));
  g.frames(1);
  EXPECT_FALSE(g.active("info"));
}

}  // namespace
