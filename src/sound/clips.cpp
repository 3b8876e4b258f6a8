#include "sound/clips.h"

#include <cmath>
#include <memory>
#include <string>

namespace game {

namespace {

constexpr int kRate = 22050;  // samples a second; plenty for these short tones
constexpr float kPi = 3.14159265f;

// One tone: frequency glides from f0 to f1 over the note, with a short attack and a decay.
struct Note {
  float f0, f1, seconds, volume;
};

void add_note(std::vector<int16_t>& out, const Note& n) {
  const int count = static_cast<int>(n.seconds * kRate);
  float phase = 0;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    const float f = n.f0 + (n.f1 - n.f0) * t;
    phase += 2 * kPi * f / kRate;
    const float attack = std::fmin(1.0f, static_cast<float>(i) / (0.005f * kRate));
    const float env = attack * (1 - t) * (1 - t);
    // A sine with a little of its octave: brighter than a bare sine, still soft.
    const float v = (std::sin(phase) + 0.3f * std::sin(2 * phase)) / 1.3f;
    out.push_back(static_cast<int16_t>(v * env * n.volume * 32767));
  }
}

eng::ClipPtr clip(std::string name, std::initializer_list<Note> notes) {
  auto c = std::make_shared<eng::AudioClip>();
  c->name = std::move(name);
  c->sample_rate = kRate;
  for (const Note& n : notes) add_note(c->samples, n);
  return c;
}

// A short looping tune from note frequencies (0 = rest), each `beat` seconds long.
eng::ClipPtr tune(std::string name, std::initializer_list<float> freqs, float beat, float volume) {
  auto c = std::make_shared<eng::AudioClip>();
  c->name = std::move(name);
  c->sample_rate = kRate;
  for (float f : freqs) {
    if (f <= 0) {
      c->samples.insert(c->samples.end(), static_cast<std::size_t>(beat * kRate), 0);
    } else {
      add_note(c->samples, {f, f, beat, volume});
    }
  }
  return c;
}

}  // namespace

GameClips make_game_clips() {
  GameClips g;
  g.box_Open = clip("box_Open", {{440, 660, 0.12f, 0.5f}});
  g.box_close = clip("box_close", {{660, 440, 0.12f, 0.5f}});
  g.power_btn = clip("power_btn", {{300, 900, 0.25f, 0.5f}});
  g.btn_clicked = clip("btn_clicked", {{880, 880, 0.05f, 0.4f}});
  g.roll = clip("roll", {{200, 600, 0.15f, 0.4f}, {300, 700, 0.15f, 0.4f}, {400, 800, 0.15f, 0.4f}});
  g.box_btn = clip("box_btn", {{660, 660, 0.08f, 0.5f}, {990, 990, 0.15f, 0.5f}});
  g.note_error = clip("note_error", {{330, 330, 0.18f, 0.5f}});
  g.start_ = clip("start_", {{523, 523, 0.1f, 0.5f}, {659, 659, 0.1f, 0.5f}, {784, 784, 0.2f, 0.5f}});
  g.win = clip("win", {{523, 523, 0.12f, 0.5f}, {659, 659, 0.12f, 0.5f}, {784, 784, 0.12f, 0.5f},
                       {1047, 1047, 0.4f, 0.5f}});
  g.excellent = clip("excellent", {{784, 784, 0.1f, 0.5f}, {1175, 1175, 0.25f, 0.5f}});
  g.error = clip("error", {{220, 180, 0.3f, 0.5f}});
  g.Home_ = tune("Home_", {262, 330, 392, 330, 294, 349, 440, 349, 262, 330, 392, 523, 392, 330, 294, 0}, 0.3f, 0.2f);
  g.Game_play = tune("Game_play", {392, 0, 330, 0, 349, 0, 294, 0, 330, 392, 440, 392, 349, 330, 294, 0}, 0.25f, 0.15f);
  // Letter taps climb a major scale, so a longer word sounds higher and higher.
  static constexpr float kSteps[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19};
  static_assert(sizeof kSteps / sizeof kSteps[0] == kLetterTapClips);
  for (int i = 0; i < kLetterTapClips; ++i) {
    const float f = 523.25f * std::pow(2.0f, kSteps[i] / 12.0f);
    g.letter_tap.push_back(clip("letter_tap_" + std::to_string(i), {{f, f, 0.12f, 0.45f}}));
  }
  return g;
}

}  // namespace game
