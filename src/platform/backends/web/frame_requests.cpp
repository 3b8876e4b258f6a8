#include "platform/backends/web/frame_requests.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

namespace eng {

namespace {
constexpr double kFrameSoon = 1.0 / 60.0;  // a wait shorter than a frame is the next frame
}

FrameRequests::~FrameRequests() {
  if (timer_) emscripten_clear_timeout(timer_);
}

double FrameRequests::now() { return emscripten_get_now() / 1000.0; }

void FrameRequests::request(double delay) {
  if (frame_pending_) return;
  if (delay <= kFrameSoon) {
    if (timer_) {
      emscripten_clear_timeout(timer_);
      timer_ = 0;
    }
    frame_pending_ = true;
    emscripten_request_animation_frame(on_frame, this);
    return;
  }
  const double due = now() + delay;
  if (timer_ && timer_due_ <= due) return;
  if (timer_) emscripten_clear_timeout(timer_);
  timer_due_ = due;
  // Wake a little early and let the animation frame land on time.
  timer_ = emscripten_set_timeout(on_timer, (delay - kFrameSoon) * 1000.0, this);
}

int FrameRequests::on_frame(double, void* user) {
  auto* self = static_cast<FrameRequests*>(user);
  self->frame_pending_ = false;
  self->tick_(now());
  return EM_FALSE;  // one frame per request
}

void FrameRequests::on_timer(void* user) {
  auto* self = static_cast<FrameRequests*>(user);
  self->timer_ = 0;
  self->request(0);
}

}  // namespace eng
