#include "platform/backends/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "platform/time/wait.h"

namespace eng {

void FramePacer::anchor(double now, int64_t frame) {
  // The frame after `frame` is due now.
  t0_ = now - kFrameSeconds;
  f0_ = frame;
}

void FramePacer::set_hidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  // Asleep while hidden, so the first plan once shown anchors time afresh at its own moment.
  awake_ = false;
  woken_ = !hidden;
}

FramePacer::Plan FramePacer::plan(double now, int64_t frame, bool busy, int64_t next_due) {
  Plan p;
  if (hidden_) return p;
  bool woken = woken_;
  woken_ = false;
  if (!busy && !woken && next_due < 0) {
    awake_ = false;
    return p;
  }
  if (!awake_) {
    anchor(now, frame);
    awake_ = true;
  }
  auto target = f0_ + static_cast<int64_t>(std::floor((now - t0_) / kFrameSeconds + 1e-6));
  int64_t behind = target - frame;
  if (behind > (busy ? kMaxCatchUp : kMaxQuietCatchUp)) {
    anchor(now, frame);  // a stall or a suspend: drop the time rather than race through it
    target = frame + 1;
    behind = 1;
  }
  if (behind > 0) {
    p.frames = behind;
    return p;
  }
  double next_frame = t0_ + static_cast<double>(target + 1 - f0_) * kFrameSeconds;
  double when = next_frame;
  if (!busy && !woken && next_due > frame)
    when = std::max(next_frame, t0_ + static_cast<double>(next_due - f0_) * kFrameSeconds);
  p.wait = std::max(0.0, when - now);
  return p;
}

}  // namespace eng
