#pragma once
// When a front end runs game frames: at a fixed 60 Hz of real time while the game is awake (it
// moved last frame, the pointer is held, input arrived, or work is scheduled), catching up after a
// slow frame, and not at all while it is idle, so an idle screen costs no CPU. Game time stands
// still while idle, and while the page is hidden or the window minimised, and goes on from where
// it stopped: time away is never caught up in a burst. Times are seconds of a monotonic clock.
#include <cstdint>

namespace eng {

class FramePacer {
 public:
  static constexpr int64_t kMaxCatchUp = 8;        // frames while animating before time is dropped
  static constexpr int64_t kMaxQuietCatchUp = 600; // frames of a quiet wait (a suspend drops more)

  struct Plan {
    int64_t frames = 0;  // game frames to run now
    double wait = -1;    // when none: wait for events up to this many seconds; < 0: until one
  };

  /// `frame`: the game's frame number; `busy`: the last frame moved something or the pointer is
  /// held; `next_due`: the frame of the earliest scheduled work, or -1. Run the frames, then ask
  /// again; wait only when a plan has no frames.
  Plan plan(double now, int64_t frame, bool busy, int64_t next_due);
  /// Input arrived: the game wakes (if idle) and its next frame is due at once.
  void wake() { woken_ = true; }
  bool awake() const { return awake_; }
  /// Hidden (a page put away, a window minimised): no frames at all until shown again; then the
  /// next frame is due at once and game time goes on from the frame where it stopped.
  void set_hidden(bool hidden);
  bool hidden() const { return hidden_; }

 private:
  void anchor(double now, int64_t frame);

  double t0_ = 0;  // real time at which frame f0_ ran
  int64_t f0_ = 0;
  bool awake_ = false;
  bool woken_ = false;
  bool hidden_ = false;
};

}  // namespace eng
