#pragma once
// An audio source: plays one clip at a time from its start, once or looping. It keeps its own
// time on the game clock, so whether it is playing is known with or without a sound device.
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/audio_clip.h"

namespace eng {

class AudioSource : public ComponentOf<AudioSource> {
 public:
  const ClipPtr& clip() const { return clip_; }
  void set_clip(ClipPtr c) { clip_ = std::move(c); }
  bool loop() const { return loop_; }
  void set_loop(bool on) { loop_ = on; }
  float volume() const { return volume_; }
  void set_volume(float v) { volume_ = v; }

  /// Plays the current clip from its start (nothing without a clip).
  void play();
  /// Plays `c` once without changing the current clip.
  void play_one_shot(const ClipPtr& c);
  void stop();
  bool is_playing() const;
  /// The scene was given a sound device after this source started: a loop still sounding goes on
  /// there (from its start); a one-shot is not started late.
  void continue_on_new_device();
  /// Name of the clip last started by play() or play_one_shot(), empty before any.
  const std::string& last_started() const { return last_started_; }

  void on_removed() override;

 private:
  ClipPtr clip_;
  ClipPtr playing_;
  bool loop_ = false;
  bool playing_loop_ = false;
  float volume_ = 1.0f;
  int64_t started_frame_ = -1;
  std::string last_started_;
};

}  // namespace eng
