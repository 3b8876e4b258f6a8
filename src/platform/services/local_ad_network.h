#pragma once
// A local advert network with the three kinds of advert, drawn in the scene: a banner bar at the
// bottom ("ad_banner"), an interstitial card over the game ("ad_interstitial", closable with
// "btn_ad_close" after 2 s) and a rewarded video ("ad_rewarded": a 5 s countdown, then the reward
// event and "btn_ad_close"; "btn_ad_skip" closes it early and earns nothing). Loads finish a few
// frames after they are asked for (an advert without a unit never loads), and the log names the
// unit each advert was loaded for. A loaded banner shows itself unless it was hidden.
//
// Like a real network it caps how often interstitials fill: none while the player's level is below
// a first level, and after one is shown none until a gap of game time has passed (a new network,
// as at each launch, has no gap to wait). An interstitial asked to show under the cap is not shown.
//
// Events are fired on the main thread, or, after deliver_off_thread(), from a worker thread, as
// some networks do: handlers must bring their work to the main thread themselves.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ad_service.h"

namespace eng {

class Log;
class Scene;
class ServiceScreen;

class LocalAdNetwork : public AdService {
 public:
  explicit LocalAdNetwork(Log& log);
  ~LocalAdNetwork() override;

  void Initialize(std::function<void()> done) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unit, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unit) override;
  std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unit) override;

  /// How often interstitials fill. A first level of 0 and a gap of 0 frames: at every request.
  struct InterstitialCap {
    int32_t first_level = 0;  // none while the player's level is below this
    int64_t gap_frames = 0;   // game frames after one is shown before the next
  };
  /// Sets the cap; `player_level` tells the player's level when an interstitial is asked for.
  void set_interstitial_cap(InterstitialCap cap, std::function<int32_t()> player_level);

  /// The scene that shows the adverts (null: none).
  void attach(Scene* scene);
  /// A frame went by; true while a load or a countdown is under way.
  bool pump();
  /// The shown interstitial or video is closed (`early`: the video's skip button).
  void close_shown(bool early);

  // Test drives (the console's `service` commands).
  /// The next rewarded video reports its reward twice.
  void report_reward_twice() { reward_twice_ = true; }
  /// The events of the next advert shown (until it closes) come from a worker thread.
  void deliver_off_thread() { off_thread_ = true; }

  bool banner_shown() const;

  static constexpr int kLoadFrames = 30;
  static constexpr int kCloseAfterFrames = 120;  // 2 s before an interstitial can be closed
  static constexpr int kRewardFrames = 300;      // 5 s of video before the reward

  enum class AdKind { Banner, Interstitial, Rewarded };
  struct Ad;  // the local adverts' shared part, in the source

  // Called by the local adverts.
  void show_ad(std::shared_ptr<Ad> ad);
  void set_banner_visible(bool on);

 private:
  ServiceScreen* screen(AdKind kind) const;
  void tick_shown();
  /// Why an interstitial asked for now may not fill (null: it may).
  const char* interstitial_capped() const;
  /// Runs `fire` on this thread, or on a worker thread after deliver_off_thread().
  void emit(const std::function<void()>& fire);

  Log& log_;
  Scene* scene_ = nullptr;  // bound while the scene lives
  std::function<void()> init_done_;
  std::vector<std::weak_ptr<Ad>> loading_;
  std::shared_ptr<Ad> shown_;  // kept alive while on screen, even when the game has dropped it
  std::weak_ptr<Ad> banner_;
  int shown_frames_ = 0;
  InterstitialCap cap_;
  std::function<int32_t()> player_level_;
  int64_t last_interstitial_frame_ = -1;  // the scene frame the last one was shown in; -1 none
  bool rewarded_ = false;
  bool reward_twice_ = false;
  bool off_thread_ = false;
};

}  // namespace eng
