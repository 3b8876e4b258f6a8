/*
 * Plays the part of an advert network inside the scene, with time counted in calls to pump(). An
 * advert goes from load() into the list of loads, becomes loaded when its frames run out, and is
 * then shown: a banner by itself, the other kinds through show_ad(). One interstitial or video can
 * be on screen at a time; tick_shown() runs its countdown and close_shown() ends it. Events go out
 * through emit(), which picks the thread, and state is updated before they fire because a handler
 * may call back into the network.
 */
#include "platform/services/local_ad_network.h"

#include <thread>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/services/service_screen.h"
#include "platform/ui/text.h"

namespace eng {

namespace {
constexpr const char* kBannerScreen = "ad_banner";
constexpr const char* kInterstitialScreen = "ad_interstitial";
constexpr const char* kRewardedScreen = "ad_rewarded";
}  // namespace

// What the three local adverts share: their unit, their load and the network that shows them.
struct LocalAdNetwork::Ad : std::enable_shared_from_this<Ad> {
  Ad(LocalAdNetwork& n, AdKind k, std::string u) : network(&n), kind(k), unit(std::move(u)) {}
  virtual ~Ad() = default;
  // Empty by default, so the network can fire an event without asking which kinds have it: a video
  // has no opening event, an interstitial no reward.
  virtual void fire_opening() {}
  virtual void fire_reward() {}
  virtual void fire_closed() {}

  void load() {
    // Loading again gives up an advert that was ready, so IsLoaded() is false until the new load
    // ends.
    loaded = false;
    if (unit.empty()) {
      // As a real network: no unit, no advert.
      network->log_.line(std::string("ad network: the ") + kind_name() + " failed to load: no advert unit");
      return;
    }
    frames_left = kLoadFrames;
    network->loading_.push_back(weak_from_this());
  }
  const char* kind_name() const {
    return kind == AdKind::Banner ? "banner" : kind == AdKind::Interstitial ? "interstitial" : "rewarded video";
  }

  LocalAdNetwork* network;  // the network outlives its adverts' use (the scene goes first)
  AdKind kind;
  std::string unit;
  bool loaded = false;
  bool hidden = false;  // banner only
  int frames_left = 0;
};

namespace {

class LocalBanner final : public BannerView, public LocalAdNetwork::Ad {
 public:
  using LocalAdNetwork::Ad::Ad;
  void LoadAd(const AdRequest&) override { load(); }
  // Also works during a load: pump() sees the flag and leaves the bar off when the load ends.
  void Hide() override {
    hidden = true;
    network->set_banner_visible(false);
  }
  void Show() override {
    hidden = false;
    // Before the load ends this just clears the flag, and pump() then shows the bar.
    if (loaded) network->set_banner_visible(true);
  }
};

class LocalInterstitial final : public InterstitialAd, public LocalAdNetwork::Ad {
 public:
  using LocalAdNetwork::Ad::Ad;
  void LoadAd(const AdRequest&) override { load(); }
  bool IsLoaded() const override { return loaded; }
  void Show() override { network->show_ad(shared_from_this()); }
  void fire_opening() override { OnAdOpening.fire({}); }
  void fire_closed() override { OnAdClosed.fire({}); }
};

class LocalRewarded final : public RewardedAd, public LocalAdNetwork::Ad {
 public:
  using LocalAdNetwork::Ad::Ad;
  void LoadAd(const AdRequest&) override { load(); }
  bool IsLoaded() const override { return loaded; }
  void Show() override { network->show_ad(shared_from_this()); }
  void fire_reward() override { OnUserEarnedReward.fire({"coins", 100}); }
  void fire_closed() override { OnAdClosed.fire({}); }
};

}  // namespace

LocalAdNetwork::LocalAdNetwork(Log& log) : log_(log) {}
LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::attach(Scene* scene) { scene_ = scene; }

// Nothing is called from here; the callback waits for the next pump(), so the caller has returned
// before it runs.
void LocalAdNetwork::Initialize(std::function<void()> done) { init_done_ = std::move(done); }

std::shared_ptr<BannerView> LocalAdNetwork::CreateBanner(const std::string& unit, AdSize, AdPosition) {
  auto b = std::make_shared<LocalBanner>(*this, AdKind::Banner, unit);
  banner_ = b;
  return b;
}

std::shared_ptr<InterstitialAd> LocalAdNetwork::CreateInterstitial(const std::string& unit) {
  return std::make_shared<LocalInterstitial>(*this, AdKind::Interstitial, unit);
}

std::shared_ptr<RewardedAd> LocalAdNetwork::CreateRewarded(const std::string& unit) {
  return std::make_shared<LocalRewarded>(*this, AdKind::Rewarded, unit);
}

bool LocalAdNetwork::pump() {
  if (init_done_) {
    // Moved out and cleared first, so a callback that calls Initialize() again does not have its
    // new callback wiped.
    auto done = std::move(init_done_);
    init_done_ = nullptr;
    done();
  }
  // Loads in flight; an advert the game dropped before it loaded is forgotten.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < loading_.size(); ++i) {
    std::shared_ptr<Ad> ad = loading_[i].lock();
    if (!ad) continue;
    // With kLoadFrames at 30, the load ends on the 30th pump() after it was asked for.
    if (--ad->frames_left > 0) {
      // Loads still running are moved down over finished and dropped ones, keeping their order;
      // the resize after the loop cuts off the rest.
      loading_[kept++] = loading_[i];
      continue;
    }
    ad->loaded = true;
    log_.line(std::string("ad network: ") + ad->kind_name() + " loaded for unit " + ad->unit);
    if (ad->kind == AdKind::Banner && !ad->hidden) set_banner_visible(true);
  }
  loading_.resize(kept);
  if (shown_) tick_shown();
  // Frames are needed while something is timed; an advert that only waits for its close is idle.
  const bool timing = shown_ && (shown_->kind == AdKind::Interstitial ? shown_frames_ < kCloseAfterFrames : !rewarded_);
  return !loading_.empty() || timing;
}

// Keeps the frame of the last interstitial, so a gap already running is measured against the new
// cap.
void LocalAdNetwork::set_interstitial_cap(InterstitialCap cap, std::function<int32_t()> player_level) {
  cap_ = cap;
  player_level_ = std::move(player_level);
}

const char* LocalAdNetwork::interstitial_capped() const {
  // A first level of 0, or no level callback, turns this test off. The level is read at each
  // request, so a player who levels up is let through at once.
  if (cap_.first_level > 0 && player_level_ && player_level_() < cap_.first_level) return "below the first level";
  // The gap runs from the frame the last one was shown in, not from its close. With a gap of 600
  // and one shown at frame 1000, frame 1599 is refused and 1600 is allowed.
  if (cap_.gap_frames > 0 && last_interstitial_frame_ >= 0 && scene_ &&
      scene_->frame() - last_interstitial_frame_ < cap_.gap_frames)
    return "too soon after the last one";
  return nullptr;
}

// Does nothing when the advert is not loaded or another is on screen. A capped interstitial stays
// loaded, so it can be shown later without a new load. Without a scene the advert still counts as
// shown and its events fire, but nothing is drawn.
void LocalAdNetwork::show_ad(std::shared_ptr<Ad> ad) {
  if (!ad->loaded || shown_) return;
  if (ad->kind == AdKind::Interstitial) {
    if (const char* why = interstitial_capped()) {
      log_.line(std::string("ad network: no interstitial to show (") + why + ")");
      return;
    }
    if (scene_) last_interstitial_frame_ = scene_->frame();
  }
  ad->loaded = false;  // an advert is shown once
  shown_ = std::move(ad);
  shown_frames_ = 0;
  rewarded_ = false;
  // The screen keeps its state from the last showing, so the buttons and text are reset before it
  // is made active. A non-null screen also means scene_ is set.
  if (ServiceScreen* screen = this->screen(shown_->kind)) {
    if (GameObject* o = scene_->get(screen->close)) o->set_active(false);
    if (GameObject* o = scene_->get(screen->skip)) o->set_active(true);
    if (Text* t = scene_->component<Text>(screen->message))
      t->set_text(shown_->kind == AdKind::Rewarded ? std::to_string(kRewardFrames / kFramesPerSecond) : "");
    screen->object().set_active(true);
  }
  log_.line(std::string("ad network: showing the ") + shown_->kind_name() + " of unit " + shown_->unit);
  // The callback holds its own reference, because a handler may close the advert and so clear
  // shown_.
  std::shared_ptr<Ad> ad_shown = shown_;
  emit([ad_shown] { ad_shown->fire_opening(); });
}

void LocalAdNetwork::tick_shown() {
  ++shown_frames_;
  // The screen is looked up only on the frames that change it.
  if (shown_->kind == AdKind::Interstitial) {
    // Tested for equality, so the button is switched on once, on frame 120.
    if (shown_frames_ == kCloseAfterFrames)
      if (ServiceScreen* screen = this->screen(shown_->kind))
        if (GameObject* o = scene_->get(screen->close)) o->set_active(true);
    return;
  }
  if (rewarded_) return;
  const bool new_second = shown_frames_ % kFramesPerSecond == 0;
  // Between whole seconds there is nothing to change until the reward is due. At 60 frames a
  // second, frame 60 shows (300 - 60) / 60 = 4.
  if (!new_second && shown_frames_ < kRewardFrames) return;
  ServiceScreen* screen = this->screen(shown_->kind);
  if (new_second && screen)
    if (Text* t = scene_->component<Text>(screen->message))
      t->set_text(std::to_string((kRewardFrames - shown_frames_) / kFramesPerSecond));
  if (shown_frames_ < kRewardFrames) return;
  // Set before the event fires; from here tick_shown() returns early, so the reward is not given
  // again on later frames.
  rewarded_ = true;
  if (screen) {
    if (GameObject* o = scene_->get(screen->close)) o->set_active(true);
    if (GameObject* o = scene_->get(screen->skip)) o->set_active(false);
    if (Text* t = scene_->component<Text>(screen->message)) t->set_text("Reward earned!");
  }
  const int times = reward_twice_ ? 2 : 1;
  // Used up by the reward itself, so a video skipped before its reward leaves the request for the
  // next one.
  reward_twice_ = false;
  std::shared_ptr<Ad> ad = shown_;
  emit([ad, times] {
    for (int i = 0; i < times; ++i) ad->fire_reward();
  });
}

void LocalAdNetwork::close_shown(bool early) {
  if (!shown_) return;
  // The interstitial's close button shows after 2 s; the video's once the reward is in.
  if (!early && shown_->kind == AdKind::Interstitial && shown_frames_ < kCloseAfterFrames) return;
  if (!early && shown_->kind == AdKind::Rewarded && !rewarded_) return;
  if (ServiceScreen* screen = this->screen(shown_->kind)) screen->object().set_active(false);
  // shown_ is emptied before the closed event, so a handler may show another advert from inside
  // it.
  std::shared_ptr<Ad> ad = std::move(shown_);
  shown_ = nullptr;
  emit([ad] { ad->fire_closed(); });
  off_thread_ = false;
}

void LocalAdNetwork::emit(const std::function<void()>& fire) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  fire();  // a build without threads has no other thread to deliver from
#else
  if (!off_thread_) {
    fire();
    return;
  }
  std::thread worker(fire);
  // The caller waits for the worker, so the handlers have finished when emit() returns. A handler
  // that waits for the main thread would therefore never finish.
  worker.join();
#endif
}

ServiceScreen* LocalAdNetwork::screen(AdKind kind) const {
  if (!scene_) return nullptr;
  const char* name = kind == AdKind::Banner         ? kBannerScreen
                     : kind == AdKind::Interstitial ? kInterstitialScreen
                                                    : kRewardedScreen;
  // The screens are inactive until shown, so find(), which skips inactive objects, would miss
  // them.
  return scene_->component<ServiceScreen>(scene_->find_any(name));
}

void LocalAdNetwork::set_banner_visible(bool on) {
  if (ServiceScreen* s = screen(AdKind::Banner)) s->object().set_active(on);
}

bool LocalAdNetwork::banner_shown() const {
  ServiceScreen* s = screen(AdKind::Banner);
  return s && s->object().active_in_hierarchy();
}

}  // namespace eng
