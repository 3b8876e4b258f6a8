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
  Game g;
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
  Game g;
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
  Game g([](game::GameOptions& o) { o.services.android_interstitial.clear(); });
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
