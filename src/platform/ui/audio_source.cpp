/*
 * Records which clip was started and at which frame, and forwards the start to the scene's device
 * if there is one. is_playing works from that record alone, so a finished one-shot needs no
 * clean-up. The loop flag is copied at the start; a later set_loop affects the next play().
 */
#include "platform/ui/audio_source.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace eng {

void AudioSource::play() {
  if (!clip_) return;
  playing_ = clip_;
  playing_loop_ = loop_;
  started_frame_ = scene().frame();
  last_started_ = clip_->name;
  if (AudioDevice* d = scene().audio()) d->play(serial(), clip_, loop_, volume_);
}

void AudioSource::play_one_shot(const ClipPtr& c) {
  if (!c) return;
  playing_ = c;
  playing_loop_ = false;
  started_frame_ = scene().frame();
  last_started_ = c->name;
  if (AudioDevice* d = scene().audio()) d->play(serial(), c, false, volume_);
}

void AudioSource::stop() {
  playing_.reset();
  started_frame_ = -1;
  if (attached())
    if (AudioDevice* d = scene().audio()) d->stop(serial());
}

bool AudioSource::is_playing() const {
  if (!playing_ || started_frame_ < 0) return false;
  if (playing_loop_) return true;
  // A 0.5 s clip started at frame 100 still plays at frame 129 (29 / 60 s) but not at 131.
  double elapsed = (scene().frame() - started_frame_) * kFrameSeconds;
  return elapsed < playing_->seconds();
}

void AudioSource::continue_on_new_device() {
  if (!playing_ || !playing_loop_ || started_frame_ < 0) return;
  if (AudioDevice* d = scene().audio()) d->play(serial(), playing_, true, volume_);
}

void AudioSource::on_removed() { stop(); }

}  // namespace eng
