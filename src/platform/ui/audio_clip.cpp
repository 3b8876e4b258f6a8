/*
 * Holds a clip's samples, or a recipe that makes them on demand. Both recipe constructors end in
 * the part form, so one routine, run under the mutex, does the making for make_part() and
 * samples() alike.
 */
#include "platform/ui/audio_clip.h"

namespace eng {

// length_ is declared before samples_, so the size is read before the vector is moved away.
AudioClip::AudioClip(std::string clip_name, int rate, std::vector<int16_t> samples)
    : name(std::move(clip_name)), sample_rate(rate), length_(samples.size()), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string clip_name, int rate, std::size_t length, Recipe recipe)
    : AudioClip(std::move(clip_name), rate, length,
                recipe ? PartRecipe([recipe = std::move(recipe)](std::vector<int16_t>& out) {
                  out = recipe();
                  return true;
                })
                       : PartRecipe()) {}

AudioClip::AudioClip(std::string clip_name, int rate, std::size_t length, PartRecipe recipe)
    : name(std::move(clip_name)), sample_rate(rate), length_(length), recipe_(std::move(recipe)) {}

// The caller holds making_. An empty recipe_ means there is nothing left to make.
bool AudioClip::make_part_locked() const {
  if (!recipe_) return true;
  std::vector<int16_t> out;
  if (!recipe_(out)) return false;
  samples_ = std::move(out);
  recipe_ = nullptr;
  // Sources timed the clip by its stated length; the samples keep to it.
  samples_.resize(length_, 0);
  return true;
}

bool AudioClip::make_part() const {
  std::lock_guard lock(making_);
  return make_part_locked();
}

// Once made, the samples no longer change, so the reference stays good after the lock is released.
const std::vector<int16_t>& AudioClip::samples() const {
  std::lock_guard lock(making_);
  while (!make_part_locked()) {
  }
  return samples_;
}

}  // namespace eng
