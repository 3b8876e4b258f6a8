#include "platform/backends/desktop/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <stdlib.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include "platform/core/log.h"

namespace eng {

namespace {
constexpr std::size_t kMaxSources = 32;

// OpenAL Soft tries ALSA on its way to finding (or not finding) a device, and ALSA prints its
// own errors to standard error. The game says once in its log that it plays silently, so ALSA's
// messages are turned off (in the same ALSA library OpenAL loads; nothing happens without it).
[[maybe_unused]] void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

void quiet_alsa() {
#ifndef __EMSCRIPTEN__  // in the browser OpenAL is Web Audio: no ALSA to quiet
  void* lib = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (!lib) lib = dlopen("libasound.so.2", RTLD_LAZY);
  if (!lib) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler")))
    set(ignore_alsa_error);
  // The library stays loaded: OpenAL uses it.
#endif
}
}  // namespace

OpenAlDevice::~OpenAlDevice() {
  if (!context_) return;
  for (auto& [voice, src] : sources_) {
    alSourceStop(src);
    alDeleteSources(1, &src);
  }
  for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.name);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

bool OpenAlDevice::open(Log& log) {
  quiet_alsa();
  // OpenAL's own error lines too, unless someone asked for them.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  ALCdevice* dev = alcOpenDevice(nullptr);
  if (!dev) {
    log.line("sound: no audio device; playing silently");
    return false;
  }
  ALCcontext* ctx = alcCreateContext(dev, nullptr);
  if (!ctx || !alcMakeContextCurrent(ctx)) {
    if (ctx) alcDestroyContext(ctx);
    alcCloseDevice(dev);
    log.line("sound: the audio device would not start; playing silently");
    return false;
  }
  device_ = dev;
  context_ = ctx;
  return true;
}

unsigned OpenAlDevice::buffer_for(const ClipPtr& clip) {
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end()) return it->second.name;
  ALuint name = 0;
  alGenBuffers(1, &name);
  const std::vector<int16_t>& samples = clip->samples();  // made now, the first time it is heard
  alBufferData(name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
               clip->sample_rate);
  buffers_[clip.get()] = {clip, name};
  return name;
}

void OpenAlDevice::play(uint64_t voice, const ClipPtr& clip, bool loop, float volume) {
  if (!context_ || !clip || clip->length() == 0) return;
  auto it = sources_.find(voice);
  if (it == sources_.end()) {
    if (sources_.size() >= kMaxSources) {
      // Reuse a voice that has gone quiet (sources of removed objects).
      for (auto s = sources_.begin(); s != sources_.end(); ++s) {
        ALint state = 0;
        alGetSourcei(s->second, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
          unsigned src = s->second;
          sources_.erase(s);
          it = sources_.emplace(voice, src).first;
          break;
        }
      }
      if (it == sources_.end()) return;
    } else {
      ALuint src = 0;
      alGenSources(1, &src);
      it = sources_.emplace(voice, src).first;
    }
  }
  ALuint src = it->second;
  alSourceStop(src);
  alSourcei(src, AL_BUFFER, static_cast<ALint>(buffer_for(clip)));
  alSourcei(src, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(src, AL_GAIN, volume);
  alSourcePlay(src);
}

void OpenAlDevice::stop(uint64_t voice) {
  if (!context_) return;
  auto it = sources_.find(voice);
  if (it != sources_.end()) alSourceStop(it->second);
}

void OpenAlDevice::reset() {
  if (!context_) return;
  for (auto& [voice, src] : sources_) {
    alSourceStop(src);
    alSourcei(src, AL_BUFFER, 0);
  }
  for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.name);
  buffers_.clear();
}

}  // namespace eng
