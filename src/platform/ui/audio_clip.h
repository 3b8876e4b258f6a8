#pragma once
// A sound clip: mono samples at a fixed rate. Clips are made once (synthesized at start-up) and
// shared read-only by every source that plays them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
  std::string name;
  int sample_rate = 44100;
  std::vector<int16_t> samples;
  float seconds() const { return samples.empty() ? 0.0f : static_cast<float>(samples.size()) / static_cast<float>(sample_rate); }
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
