// The advert placements: banner, interstitials and rewarded videos, and the video's reward.
#include "services/ads_manager.h"

#include "flow/gui_manager.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace game {

namespace {
// Coins paid for one rewarded video, whatever amount the advert service reports.
constexpr int32_t kRewardCoins = 100;
}

// Null when the scene has no services, so the methods that create adverts check the result before
// using it.
eng::AdService* Ads_Manager::service() const {
  eng::Services* s = scene().services();
  return s ? s->ads.get() : nullptr;
}

// Wraps work so that an advert callback can hand it to the main thread. The component is looked up
// again by id when the work runs, so a callback that arrives after its removal does nothing
// instead of using a dead pointer. The services pointer is used unchecked inside; callers have
// already passed the check on service().
std::function<void(std::function<void(Ads_Manager&)>)> Ads_Manager::to_main_thread() const {
  eng::Services* services = scene().services();
  eng::Scene* owner = &scene();  // the services' queue runs only in this scene's frames
  const eng::ObjectId self = object_id();
  return [services, owner, self](std::function<void(Ads_Manager&)> work) {
    services->main_thread.post([owner, self, work = std::move(work)] {
      if (Ads_Manager* m = owner->component<Ads_Manager>(self)) work(*m);
    });
  };
}

// The GUI manager is expected on this same object; the reward is paid through this handle.
void Ads_Manager::awake() { gUI_Manager = {object_id()}; }

void Ads_Manager::start() {
  eng::AdService* ads = service();
  ENG_CHECK(ads);
  // The test ids must replace the others before the requests below, which read these fields when
  // they create their adverts.
  if (test_id) {
    android_banner = test_banner;
    android_interstitial = test_interstitial;
    android_reward = test_reward;
  }
  ads->Initialize([] {});
  RequestBanner();
  loadRewardVideo();
  // Has to come before the handlers below, as it creates the object they are attached to.
  loadInterstitial();
  // Only the first interstitial has these; later ones open and close unlogged.
  auto post = to_main_thread();
  interstitial->OnAdOpening += [post](const eng::AdEventArgs& a) {
    post([a](Ads_Manager& m) { m.onInterstitialEvent(a); });
  };
  interstitial->OnAdClosed += [post](const eng::AdEventArgs& a) {
    post([a](Ads_Manager& m) { m.onInterstitialCloseEvent(a); });
  };
}

// Each call makes a new banner and puts it in place of the one held.
void Ads_Manager::RequestBanner() {
  eng::AdService* ads = service();
  ENG_CHECK(ads);
  bannerView = ads->CreateBanner(android_banner, eng::AdSize::Banner(), eng::AdPosition::Bottom);
  bannerView->LoadAd(eng::AdRequest::Builder().Build());
}

void Ads_Manager::Hide_banner() {
  if (bannerView) bannerView->Hide();
}

void Ads_Manager::Show_banner() {
  if (bannerView) bannerView->Show();
}

void Ads_Manager::loadInterstitial() {
  eng::AdService* ads = service();
  ENG_CHECK(ads);
  interstitial = ads->CreateInterstitial(android_interstitial);
  interstitial->LoadAd(eng::AdRequest::Builder().Build());
}

// An advert that is not loaded yet is skipped, not waited for. A new one is requested either way.
void Ads_Manager::showInterstitial() {
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
  loadInterstitial();
}

void Ads_Manager::onInterstitialEvent(const eng::AdEventArgs&) { log().line("OnAdLoaded event received."); }

void Ads_Manager::onInterstitialCloseEvent(const eng::AdEventArgs&) { log().line("OnAdLoaded event received."); }

void Ads_Manager::loadRewardVideo() {
  eng::AdService* ads = service();
  ENG_CHECK(ads);
  rewardBasedVideo = ads->CreateRewarded(android_reward);
  auto post = to_main_thread();
  // One payment per view: the flag belongs to this video object, which is shown at most once,
  // and is only touched on the main thread.
  auto paid = std::make_shared<bool>(false);
  // The callback only posts; the flag is read and set inside the posted work. If one video reports
  // twice, the first report sets the flag and pays 100 coins, and the second finds it set and only
  // logs. The flag is shared because the callback and every piece of posted work hold their own
  // copy of the pointer.
  rewardBasedVideo->OnUserEarnedReward += [post, paid](const eng::Reward& r) {
    post([paid, r](Ads_Manager& m) {
      if (*paid) {
        m.log().line("Ads_Manager: the video's reward was reported again; paid once");
        return;
      }
      *paid = true;
      m.HandleUserEarnedReward(r);
    });
  };
  rewardBasedVideo->OnAdClosed += [post](const eng::AdEventArgs& a) {
    post([a](Ads_Manager& m) { m.HandleRewardedAdClosed(a); });
  };
  rewardBasedVideo->LoadAd(eng::AdRequest::Builder().Build());
}

// The next video comes with its own flag, so a later view can pay again.
void Ads_Manager::showRewardVideo() {
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
  loadRewardVideo();
}

// Reached only through the posted work above, since it changes the coins and the UI. The coins are
// added before the display is updated, so the new total is what gets shown.
void Ads_Manager::HandleUserEarnedReward(const eng::Reward&) {
  eng::Services* services = scene().services();
  ENG_CHECK(services && services->main_thread.on_main_thread());
  GUI_Manager* gui = gUI_Manager.get(scene());
  ENG_CHECK(gui);
  gui->add_coins(kRewardCoins);
  gui->Update_Display_coins();
  gui->stop_tap_panel();
}

// Closing pays nothing; coins come only from the earned-reward event.
void Ads_Manager::HandleRewardedAdClosed(const eng::AdEventArgs&) {}

// Buttons bind to these methods by name, so renaming an entry here means changing the strings that
// refer to it. The table is static, so it outlives the call.
eng::OpTable Ads_Manager::ops() const {
  static const eng::OpEntry table[] = {
      eng::op<&Ads_Manager::RequestBanner>("RequestBanner"),
      eng::op<&Ads_Manager::Hide_banner>("Hide_banner"),
      eng::op<&Ads_Manager::Show_banner>("Show_banner"),
      eng::op<&Ads_Manager::loadInterstitial>("loadInterstitial"),
      eng::op<&Ads_Manager::showInterstitial>("showInterstitial"),
      eng::op<&Ads_Manager::loadRewardVideo>("loadRewardVideo"),
      eng::op<&Ads_Manager::showRewardVideo>("showRewardVideo"),
  };
  return table;
}

}  // namespace game
