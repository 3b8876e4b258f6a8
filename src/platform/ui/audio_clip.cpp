#include "platform/ui/audio_clip.h"

namespace eng {

AudioClip::AudioClip(std::string clip_name, int rate, std::vector<int16_t> samples)
    : name(std::move(clip_name)), sample_rate(rate), length_(samples.size()), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string clip_name, int rate, std::size_t length, Recipe recipe)
    : name(std::move(clip_name)), sample_rate(rate), length_(length), recipe_(std::move(recipe)) {}

const std::vector<int16_t>& AudioClip::samples() const {
  std::call_once(once_, [this] {
    if (!recipe_) return;
    samples_ = recipe_();
    recipe_ = nullptr;
    // Sources timed the clip by its stated length; the samples keep to it.
    samples_.resize(length_, 0);
  });
  return samples_;
}

}  // namespace eng
