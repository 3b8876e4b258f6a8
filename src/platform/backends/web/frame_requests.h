#pragma once
// Asks the browser for the next frame only when the game wants one: an animation frame when it
// is due within a frame, a timer for later work (a delayed call seconds away), and nothing at
// all while the game is idle, so an idle page runs no code. At most one request is pending.
#include <functional>

namespace eng {

class FrameRequests {
 public:
  /// `tick` runs with the browser's clock in seconds.
  explicit FrameRequests(std::function<void(double)> tick) : tick_(std::move(tick)) {}
  ~FrameRequests();
  FrameRequests(const FrameRequests&) = delete;
  FrameRequests& operator=(const FrameRequests&) = delete;

  /// The tick should run `delay` seconds from now (0: at the next animation frame). An earlier
  /// pending request stands; a later one is brought forward.
  void request(double delay);
  /// Seconds of the browser's monotonic clock.
  static double now();

 private:
  static int on_frame(double, void* user);
  static void on_timer(void* user);

  std::function<void(double)> tick_;
  bool frame_pending_ = false;
  long timer_ = 0;
  double timer_due_ = 0;
};

}  // namespace eng
