#include "sound/clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

namespace {

constexpr int kRate = 22050;       // samples a second of the effects: plenty for these tones
constexpr int kMusicRate = 11025;  // the music is soft and low: half the rate, half the work
constexpr float kTau = 6.28318531f;

// A sine table: the synthesizer makes a few million samples at start-up, so no std::sin per sample.
constexpr int kTable = 4096;
const std::array<float, kTable + 1>& sine_table() {
  static const std::array<float, kTable + 1> t = [] {
    std::array<float, kTable + 1> a{};
    for (int i = 0; i <= kTable; ++i) a[static_cast<std::size_t>(i)] = std::sin(kTau * static_cast<float>(i) / kTable);
    return a;
  }();
  return t;
}

// sin(2 pi * cycles), cycles >= 0.
float wave(float cycles) {
  const auto& t = sine_table();
  float f = (cycles - static_cast<float>(static_cast<int64_t>(cycles))) * kTable;
  auto i = static_cast<std::size_t>(f);
  float k = f - static_cast<float>(i);
  return t[i] + (t[i + 1] - t[i]) * k;
}

// One partial of a voice: a multiple of the note's frequency, its loudness and how much faster
// than the voice it dies away.
struct Partial {
  float ratio, amp, decay_scale;
};

// A timbre: partials, attack (s), decay time constant (s; <= 0: held) and release (s) after the
// note's length.
struct Voice {
  std::array<Partial, 4> partials;
  int count;
  float attack, decay, release;
  float vibrato = 0;  // depth in semitones, at 5.5 Hz, fading in
};

// Marimba-like: bright attack, a round body.
constexpr Voice kMallet{{{{1, 1.0f, 1}, {4, 0.28f, 3.5f}, {10, 0.06f, 8}, {2, 0.12f, 1.5f}}}, 4, 0.002f, 0.16f, 0.03f};
// A glassy bell with slightly stretched partials, for accepted words and coins.
constexpr Voice kBell{
    {{{1, 1.0f, 1}, {2.76f, 0.45f, 1.8f}, {5.4f, 0.22f, 3}, {8.9f, 0.08f, 5}}}, 4, 0.002f, 0.38f, 0.05f};
// Muted and hollow (odd harmonics, quickly dull), for refusals.
constexpr Voice kMuted{{{{1, 1.0f, 1}, {3, 0.22f, 2.5f}, {5, 0.08f, 4}, {0.5f, 0.35f, 0.8f}}}, 4, 0.006f, 0.14f, 0.04f};
// Brass-like, held, with a little vibrato: the fanfare.
constexpr Voice kBrass{{{{1, 1.0f, 0}, {2, 0.55f, 0}, {3, 0.33f, 0}, {4, 0.18f, 0}}}, 4, 0.025f, 0, 0.12f, 0.12f};
// A soft pad for the music: sine and a faint octave, slow to swell.
constexpr Voice kPad{{{{1, 1.0f, 0}, {2, 0.18f, 0}, {0.5f, 0.25f, 0}, {0, 0, 0}}}, 3, 0.35f, 0, 0.6f};
// Plucked notes over the pad.
constexpr Voice kPluck{{{{1, 1.0f, 1}, {2, 0.35f, 2}, {3, 0.12f, 3}, {0, 0, 0}}}, 3, 0.003f, 0.22f, 0.05f};
// A round bass.
constexpr Voice kBass{{{{1, 1.0f, 1}, {2, 0.25f, 1.5f}, {0, 0, 0}, {0, 0, 0}}}, 2, 0.01f, 0.7f, 0.1f};

float hz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// A buffer of float samples that notes are mixed into. A looping buffer wraps the tails of its
// last notes round to its start, so the loop has no seam.
class Mix {
 public:
  explicit Mix(float seconds, bool loop = false, int rate = kRate)
      : rate_(rate), samples_(length(seconds, rate), 0.0f), loop_(loop) {}

  // A note of `voice` at `start` s for `length` s; the pitch glides to `to_hz` when given.
  void note(const Voice& v, float start, float freq, float length, float volume, float to_hz = 0) {
    const float tail = v.decay > 0 ? std::min(length, v.decay * 5) : length + v.release;
    const int n = static_cast<int>(tail * static_cast<float>(rate_));
    const int first = static_cast<int>(start * static_cast<float>(rate_));
    // Decays advance by a constant factor per sample: no exp() in the loop.
    std::array<float, 4> phase{}, amp{}, fade{};
    for (int p = 0; p < v.count; ++p) {
      const Partial& part = v.partials[static_cast<std::size_t>(p)];
      amp[static_cast<std::size_t>(p)] = part.amp;
      fade[static_cast<std::size_t>(p)] =
          v.decay > 0 ? std::exp(-part.decay_scale / (v.decay * static_cast<float>(rate_))) : 1.0f;
    }
    const float glide = to_hz > 0 ? (to_hz - freq) / (length * static_cast<float>(rate_)) : 0;
    const float release_step = v.release > 0 ? 1.0f / (v.release * static_cast<float>(rate_)) : 1.0f;
    float f = freq, tail_gain = 1;
    for (int i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(rate_);
      float env = std::min(1.0f, t / v.attack);
      if (v.decay <= 0 && t > length) tail_gain = std::max(0.0f, tail_gain - release_step);
      if (t < length) f += glide;
      float fi = f;
      if (v.vibrato > 0) fi *= 1 + 0.0578f * v.vibrato * std::min(1.0f, t / 0.3f) * wave(5.5f * t);  // ~2^(x/12)
      float s = 0;
      for (std::size_t p = 0; p < static_cast<std::size_t>(v.count); ++p) {
        phase[p] += fi * v.partials[p].ratio / static_cast<float>(rate_);
        s += amp[p] * wave(phase[p]);
        amp[p] *= fade[p];
      }
      put(first + i, s * env * tail_gain * volume);
    }
  }

  // Soft noise (a click's body or a whoosh), shaped by a short decay.
  void noise(float start, float length, float volume, float decay, float brightness) {
    const int n = static_cast<int>(length * static_cast<float>(rate_));
    const int first = static_cast<int>(start * static_cast<float>(rate_));
    float low = 0;
    for (int i = 0; i < n; ++i) {
      rng_ ^= rng_ << 13;
      rng_ ^= rng_ >> 17;
      rng_ ^= rng_ << 5;
      float white = static_cast<float>(rng_ & 0xffff) / 32768.0f - 1.0f;
      low += brightness * (white - low);  // one-pole low-pass
      put(first + i, low * volume * std::exp(-static_cast<float>(i) / static_cast<float>(rate_) / decay));
    }
  }

  // Dulls everything from `start` s on (one-pole low-pass with coefficient k).
  void darken(float start, float k) {
    float y = 0;
    for (std::size_t i = static_cast<std::size_t>(start * static_cast<float>(rate_)); i < samples_.size(); ++i) {
      y += k * (samples_[i] - y);
      samples_[i] = y;
    }
  }

  static std::size_t length(float seconds, int rate) {
    return static_cast<std::size_t>(seconds * static_cast<float>(rate));
  }

  std::vector<int16_t> samples() const {
    std::vector<int16_t> out;
    out.reserve(samples_.size());
    for (float s : samples_) {
      // A soft knee (tanh-like) instead of hard clipping.
      const float x = std::clamp(s, -3.0f, 3.0f);
      const float soft = x * (27 + x * x) / (27 + 9 * x * x);
      out.push_back(static_cast<int16_t>(std::lround(soft * 32000.0f)));
    }
    return out;
  }

 private:
  void put(int i, float v) {
    auto n = static_cast<int>(samples_.size());
    if (loop_ && i >= n) i -= n * (i / n);
    if (i >= 0 && i < n) samples_[static_cast<std::size_t>(i)] += v;
  }

  int rate_;
  std::vector<float> samples_;
  bool loop_;
  uint32_t rng_ = 0x9e3779b9u;
};

// One step of a cue's score, played in order into its mix: a voice's note (its pitch gliding to
// `to_hz` when that is given), a burst of noise, or the mix dulled from `start` on.
struct Step {
  enum Kind { kNote, kNoise, kDarken } kind;
  const Voice* voice = nullptr;
  float start = 0, freq = 0, length = 0, volume = 0, to_hz = 0;  // a note (s, Hz, s, gain, Hz)
  float decay = 0, brightness = 0;                                 // a noise (s, 0..1)
  float k = 0;                                                     // a darkening's coefficient
};

Step note(const Voice& v, float start, float freq, float length, float volume, float to_hz = 0) {
  return {Step::kNote, &v, start, freq, length, volume, to_hz};
}
Step noise(float start, float length, float volume, float decay, float brightness) {
  return {Step::kNoise, nullptr, start, 0, length, volume, 0, decay, brightness};
}
Step darken(float start, float k) { return {Step::kDarken, nullptr, start, 0, 0, 0, 0, 0, 0, k}; }

void play(Mix& m, const Step& st) {
  switch (st.kind) {
    case Step::kNote: m.note(*st.voice, st.start, st.freq, st.length, st.volume, st.to_hz); break;
    case Step::kNoise: m.noise(st.start, st.length, st.volume, st.decay, st.brightness); break;
    case Step::kDarken: m.darken(st.start, st.k); break;
  }
}

// A clip of `seconds` whose samples its score's steps write into a fresh mix, the first time they
// are asked for (a sound is made when it is first heard, not at start-up), or one step a part
// when the clip is made ahead.
eng::ClipPtr later(std::string name, float seconds, std::vector<Step> score, bool loop = false, int rate = kRate) {
  struct Making {
    std::vector<Step> score;
    std::size_t next = 0;
    std::optional<Mix> mix;  // while the clip is being made
  };
  auto making = std::make_shared<Making>();
  making->score = std::move(score);
  return std::make_shared<eng::AudioClip>(
      std::move(name), rate, Mix::length(seconds, rate),
      eng::AudioClip::PartRecipe([seconds, loop, rate, making](std::vector<int16_t>& out) {
        if (!making->mix) making->mix.emplace(seconds, loop, rate);
        if (making->next < making->score.size()) {
          play(*making->mix, making->score[making->next++]);
          return false;
        }
        out = making->mix->samples();
        making->mix.reset();
        making->score = {};
        return true;
      }));
}

// A looping tune: chords of the pad and a bass, one chord per `bar` seconds, and a plucked figure
// over each chord (`pattern` indexes the chord's notes, -1 rests).
eng::ClipPtr loop_tune(std::string name, const std::vector<std::array<int, 3>>& chords, float bar,
                       const std::vector<int>& pattern, float volume) {
  std::vector<Step> score;
  const float step = bar / static_cast<float>(pattern.size());
  for (std::size_t c = 0; c < chords.size(); ++c) {
    const float t0 = bar * static_cast<float>(c);
    for (int n : chords[c]) score.push_back(note(kPad, t0, hz(n), bar, volume * 0.22f));
    score.push_back(note(kBass, t0, hz(chords[c][0] - 12), bar * 0.5f, volume * 0.35f));
    score.push_back(note(kBass, t0 + bar * 0.5f, hz(chords[c][0] - 12), bar * 0.5f, volume * 0.25f));
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      if (pattern[i] < 0) continue;
      const int k = pattern[i];
      const int midi = chords[c][static_cast<std::size_t>(k % 3)] + 12 * (k / 3 + 1);
      score.push_back(note(kPluck, t0 + step * static_cast<float>(i), hz(midi), step, volume * (i % 2 == 0 ? 0.3f : 0.2f)));
    }
  }
  return later(std::move(name), bar * static_cast<float>(chords.size()), std::move(score), true, kMusicRate);
}

// The wheel's ratchet, slowing down: each tick a little later than the last.
std::vector<Step> ratchet() {
  std::vector<Step> out;
  float t = 0, gap = 0.035f;
  for (int i = 0; i < 12 && t < 0.7f; ++i, t += gap, gap *= 1.12f) {
    out.push_back(note(kMallet, t, 1800, 0.03f, 0.18f));
    out.push_back(noise(t, 0.015f, 0.25f, 0.004f, 0.7f));
  }
  return out;
}

// A sound cue: the field of GameClips that holds it (and names it), its length and its score.
struct Cue {
  eng::ClipPtr GameClips::*field;
  const char* name;
  float seconds;
  std::vector<Step> score;
};

constexpr float kBeat = 0.13f;  // the fanfare's beat (s)

// Every cue but the music and the letter taps, made when first asked for.
const std::vector<Cue>& cues() {
  static const std::vector<Cue> table{
      {&GameClips::box_Open, "box_Open", 0.16f, {note(kMallet, 0, 620, 0.14f, 0.35f, 930)}},
      {&GameClips::box_close, "box_close", 0.16f, {note(kMallet, 0, 930, 0.14f, 0.3f, 560)}},
      // A magic swell upwards with a shimmer on top.
      {&GameClips::power_btn, "power_btn", 0.5f,
       {note(kBell, 0, 330, 0.35f, 0.3f, 1320), note(kBell, 0.12f, hz(88), 0.3f, 0.18f),
        noise(0, 0.35f, 0.12f, 0.12f, 0.5f)}},
      // A short wooden tick.
      {&GameClips::btn_clicked, "btn_clicked", 0.08f,
       {note(kMallet, 0, 1250, 0.05f, 0.3f), noise(0, 0.02f, 0.25f, 0.006f, 0.6f)}},
      {&GameClips::roll, "roll", 0.75f, ratchet()},
      // Ka-ching: two bright coin bells.
      {&GameClips::box_btn, "box_btn", 0.7f,
       {note(kBell, 0, hz(83), 0.1f, 0.32f), note(kBell, 0.08f, hz(88), 0.5f, 0.4f),
        noise(0, 0.05f, 0.12f, 0.01f, 0.9f)}},
      // "Uh-oh": two mellow falling notes.
      {&GameClips::note_error, "note_error", 0.45f,
       {note(kMuted, 0, hz(69), 0.15f, 0.45f), note(kMuted, 0.15f, hz(65), 0.25f, 0.45f)}},
      // A level starts: a soft whoosh into a rising chime.
      {&GameClips::start_, "start_", 0.8f,
       {noise(0, 0.3f, 0.18f, 0.12f, 0.15f), note(kBell, 0.05f, hz(72), 0.2f, 0.3f),
        note(kBell, 0.15f, hz(79), 0.2f, 0.3f), note(kBell, 0.25f, hz(84), 0.5f, 0.35f)}},
      // The fanfare: da-da-da daaa, then the major chord held, with bells over it.
      {&GameClips::win, "win", 1.9f,
       {note(kBrass, 0, hz(67), kBeat * 0.8f, 0.22f), note(kBrass, kBeat, hz(67), kBeat * 0.8f, 0.22f),
        note(kBrass, 2 * kBeat, hz(67), kBeat * 0.8f, 0.22f), note(kBrass, 3 * kBeat, hz(72), 0.35f, 0.26f),
        note(kBrass, 3 * kBeat + 0.4f, hz(72), 0.7f, 0.16f), note(kBrass, 3 * kBeat + 0.4f, hz(76), 0.7f, 0.16f),
        note(kBrass, 3 * kBeat + 0.4f, hz(79), 0.7f, 0.16f), note(kBrass, 3 * kBeat + 0.4f, hz(84), 0.7f, 0.16f),
        note(kBell, 3 * kBeat + 0.4f, hz(84), 0.6f, 0.12f), note(kBell, 3 * kBeat + 0.4f, hz(88), 0.6f, 0.12f),
        note(kBell, 3 * kBeat + 0.4f, hz(91), 0.6f, 0.12f)}},
      // Accepted: a quick bright arpeggio up to a ringing bell.
      {&GameClips::excellent, "excellent", 0.9f,
       {note(kBell, 0, hz(79), 0.08f, 0.3f), note(kBell, 0.07f, hz(84), 0.08f, 0.3f),
        note(kBell, 0.14f, hz(88), 0.6f, 0.38f), note(kBell, 0.14f, hz(91), 0.6f, 0.2f)}},
      // Rejected: a low muffled "bwomp" that sinks.
      {&GameClips::error, "error", 0.45f,
       {note(kMuted, 0, hz(52), 0.35f, 0.55f, hz(45)), note(kMuted, 0, hz(52) * 1.01f, 0.35f, 0.3f, hz(45) * 1.01f),
        darken(0, 0.25f)}},
      // A bonus word: a sparkling run up with a coin's shimmer, brighter than an accepted word.
      {&GameClips::bonus, "bonus", 0.8f,
       {note(kBell, 0, hz(84), 0.06f, 0.26f), note(kBell, 0.06f, hz(88), 0.06f, 0.26f),
        note(kBell, 0.12f, hz(91), 0.06f, 0.26f), note(kBell, 0.18f, hz(96), 0.5f, 0.34f),
        noise(0.18f, 0.08f, 0.1f, 0.02f, 0.9f)}},
      // A bonus word found before: one short soft double tap, neither praise nor refusal.
      {&GameClips::bonus_again, "bonus_again", 0.25f,
       {note(kMallet, 0, hz(79), 0.06f, 0.3f), note(kMallet, 0.09f, hz(79), 0.1f, 0.26f)}},
  };
  return table;
}

GameClips synthesize() {
  GameClips g;
  for (const Cue& cue : cues()) {
    g.*cue.field = later(cue.name, cue.seconds, cue.score);
  }
  // Two soft loops of 8 s: the home page calm (C, Am, F, G), the play a little livelier
  // (Am, F, C, G) with a quicker figure.
  g.Home_ = loop_tune("Home_", {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}, 2.0f,
                      {0, -1, 1, -1, 2, -1, 1, -1}, 0.38f);
  g.Game_play = loop_tune("Game_play", {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}, 2.0f,
                          {0, 2, 1, 3, 2, 1, 4, 2}, 0.32f);
  // Letter taps climb a major scale, note by note: a longer word sounds higher and higher.
  static constexpr int kSteps[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19};
  static_assert(sizeof kSteps / sizeof kSteps[0] == kLetterTapClips);
  for (int i = 0; i < kLetterTapClips; ++i) {
    const float freq = hz(72 + kSteps[i]);
    g.letter_tap.push_back(
        later("letter_tap_" + std::to_string(i), 0.3f, {note(kMallet, 0, freq, 0.25f, 0.42f)}));
  }
  return g;
}

}  // namespace

std::vector<eng::ClipPtr> GameClips::all() const {
  std::vector<eng::ClipPtr> out{Home_,      Game_play,  box_Open, box_close, power_btn, btn_clicked, roll,
                                box_btn,    note_error, start_,   win,       excellent, error,
                                bonus,      bonus_again};
  out.insert(out.end(), letter_tap.begin(), letter_tap.end());
  return out;
}

GameClips make_game_clips() {
  // Clips never change, so every scene (a restart, each test's) shares one synthesis of each.
  static const GameClips clips = synthesize();
  return clips;
}

}  // namespace game
