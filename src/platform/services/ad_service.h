#pragma once
// The platform's advertising service, as the advert placements use it: a banner, interstitials
// and rewarded videos made from advert unit identifiers and loaded with an empty request. Event
// handlers may be called on any thread the network likes; whoever handles them brings the work to
// the main thread (MainThreadQueue).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// An advert request with no keywords, extras or targeting.
struct AdRequest {
  class Builder {
   public:
    AdRequest Build() const { return {}; }
  };
};

struct AdSize {
  int width = 0, height = 0;
  static constexpr AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };

struct AdEventArgs {};
struct Reward {
  std::string Type;
  double Amount = 0;
};

/// A list of handlers for one event; `+=` attaches one.
template <typename Args>
class AdEvent {
 public:
  using Handler = std::function<void(const Args&)>;
  AdEvent& operator+=(Handler h) {
    handlers_.push_back(std::move(h));
    return *this;
  }
  void fire(const Args& args) const {
    for (const auto& h : handlers_) h(args);
  }
  bool empty() const { return handlers_.empty(); }

 private:
  std::vector<Handler> handlers_;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  AdEvent<AdEventArgs> OnAdOpening;
  AdEvent<AdEventArgs> OnAdClosed;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  AdEvent<Reward> OnUserEarnedReward;
  AdEvent<AdEventArgs> OnAdClosed;
};

class AdService {
 public:
  virtual ~AdService() = default;
  /// Initialises the network; `done` is called once it is ready (its status is not reported).
  virtual void Initialize(std::function<void()> done) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unit, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unit) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unit) = 0;
};

}  // namespace eng
