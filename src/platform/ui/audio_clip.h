#pragma once
// A sound clip: mono samples at a fixed rate. Clips are made once and shared read-only by every
// source that plays them. A clip may be made with a recipe in place of its samples: its length is
// known at once (sources keep time by it), and the samples are made the first time they are
// asked for, so a start-up does not pay for sounds before they are heard. A recipe in parts can
// also be made ahead a part at a time (make_part), so that no one task of a page makes a whole
// clip.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  using Recipe = std::function<std::vector<int16_t>()>;
  /// Makes one more part of the clip; once the last is made it fills `out` and answers true.
  using PartRecipe = std::function<bool(std::vector<int16_t>& out)>;

  AudioClip(std::string name, int sample_rate, std::vector<int16_t> samples);
  /// `length` samples, made by `recipe` on first use (kept to that length).
  AudioClip(std::string name, int sample_rate, std::size_t length, Recipe recipe);
  /// `length` samples, made by `recipe` a part a call.
  AudioClip(std::string name, int sample_rate, std::size_t length, PartRecipe recipe);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  std::string name;
  int sample_rate = 44100;

  std::size_t length() const { return length_; }
  float seconds() const {
    return sample_rate > 0 ? static_cast<float>(length_) / static_cast<float>(sample_rate) : 0.0f;
  }
  /// The samples, made now if they are not yet (safe from any thread).
  const std::vector<int16_t>& samples() const;
  /// Makes one more part of the samples, if they are not made yet; true once they are.
  bool make_part() const;

 private:
  bool make_part_locked() const;

  std::size_t length_ = 0;
  mutable PartRecipe recipe_;  // empty once the samples are made
  mutable std::mutex making_;
  mutable std::vector<int16_t> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

/// Where sources send their sound. The headless game has none (sources still keep time); a window
/// front end plugs in OpenAL or the browser's audio.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Starts `clip` from its beginning on the voice `voice` (one per source), replacing what it
  /// played.
  virtual void play(uint64_t voice, const ClipPtr& clip, bool loop, float volume) = 0;
  virtual void stop(uint64_t voice) = 0;
};

}  // namespace eng
