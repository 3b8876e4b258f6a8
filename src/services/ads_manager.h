#pragma once
// The advert placements, on "GUI": a banner at the bottom of the screen, an interstitial at each
// level advance, and a rewarded video that pays 100 coins when its reward is earned. Prepares all
// three at start-up, keeps one advert object of each kind, and replaces the interstitial and the
// video with freshly loaded ones each time it is asked to show them.
//
// The network may fire its events on any thread: every handler's work is posted to the main
// thread, and reaches this component only if it still exists. One view of a video pays once,
// however often the network reports its reward.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/services/ad_service.h"

namespace game {

class GUI_Manager;

class Ads_Manager : public eng::ComponentOf<Ads_Manager> {
 public:
  // Settings (the scene's).
  bool test_id = false;  // use the network's test units in place of the Android units
  std::string android_app_id;  // not read
  std::string android_banner;
  std::string android_interstitial;
  std::string android_reward;
  std::string ios_app_id, ios_banner, ios_interstitial, ios_reward;  // carried, not read
  std::string test_banner, test_interstitial, test_reward;          // the network's test units

  // The advert objects, one of each kind; shared with the network while one is on screen.
  std::shared_ptr<eng::RewardedAd> rewardBasedVideo;
  std::shared_ptr<eng::BannerView> bannerView;
  std::shared_ptr<eng::InterstitialAd> interstitial;

  eng::Ref<GUI_Manager> gUI_Manager;  // this object's GUI_Manager, taken on wake

  void RequestBanner();
  void Hide_banner();
  /// Shows the banner again; for binding to a control (the game never calls it).
  void Show_banner();
  void loadInterstitial();
  /// Shows the interstitial if it has loaded, and loads a new one in every case.
  void showInterstitial();
  void onInterstitialEvent(const eng::AdEventArgs& args);
  void onInterstitialCloseEvent(const eng::AdEventArgs& args);
  void loadRewardVideo();
  /// Bound to the offer box's watch button: shows the video if it has loaded, and loads a new one.
  void showRewardVideo();
  /// +100 coins and the tap-blocking panel lowered (main thread only).
  void HandleUserEarnedReward(const eng::Reward& args);
  void HandleRewardedAdClosed(const eng::AdEventArgs& args);

  void awake() override;
  void start() override;
  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override { gUI_Manager.id = remap(gUI_Manager.id); }

 private:
  eng::AdService* service() const;
  /// Runs `work` on the main thread, with this component if it still exists then.
  std::function<void(std::function<void(Ads_Manager&)>)> to_main_thread() const;
};

}  // namespace game
