#pragma once
// Sound through OpenAL: one OpenAL source per voice (each audio source of the scene), one buffer
// per clip, made the first time the clip plays and kept. Without a sound device everything is
// silent and one log line says so.
#include <cstdint>
#include <unordered_map>

#include "platform/ui/audio_clip.h"

namespace eng {

class Log;

class OpenAlDevice : public AudioDevice {
 public:
  OpenAlDevice() = default;
  ~OpenAlDevice() override;
  OpenAlDevice(const OpenAlDevice&) = delete;
  OpenAlDevice& operator=(const OpenAlDevice&) = delete;

  /// Opens the default output; false (silent play, one log line) when there is none.
  bool open(Log& log);
  bool is_open() const { return context_ != nullptr; }

  void play(uint64_t voice, const ClipPtr& clip, bool loop, float volume) override;
  void stop(uint64_t voice) override;
  /// Stops every voice and forgets every clip (the scene is being replaced with its clips).
  void reset();

 private:
  unsigned buffer_for(const ClipPtr& clip);

  void* device_ = nullptr;   // ALCdevice
  void* context_ = nullptr;  // ALCcontext
  std::unordered_map<uint64_t, unsigned> sources_;
  struct Buffer {
    ClipPtr clip;  // keeps the samples' owner alive while OpenAL holds a copy's name
    unsigned name = 0;
  };
  std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace eng
