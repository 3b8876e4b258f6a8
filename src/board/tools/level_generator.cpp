#include "board/tools/level_generator.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace levels {

namespace {

// First level at which each base length becomes the usual one; the levels just before a step
// already mix in some of the next length so the step is not felt all at once.
struct Step {
  int level;
  int letters;
};
constexpr Step kSteps[] = {{0, 3}, {5, 4}, {35, 5}, {160, 6}, {550, 7}};
constexpr int kEightFrom = 1200;      // a few eight-letter levels late in the list
constexpr double kEightShare = 0.07;
constexpr double kShorterShare = 0.25;
constexpr int kEasyEvery = 7;         // every seventh level is a breather

// Words per level by base length: at the start of the length's band, and at its end.
int words_for(int letters, double band_progress) {
  static const std::map<int, std::pair<double, double>> kRange = {
      {3, {2, 2}}, {4, {3, 4}}, {5, {4, 6}}, {6, {5, 8}}, {7, {6, 10}}, {8, {7, 10}}};
  auto [lo, hi] = kRange.at(letters);
  return static_cast<int>(std::lround(lo + (hi - lo) * std::clamp(band_progress, 0.0, 1.0)));
}

}  // namespace

LevelPlan LevelGenerator::plan_for(int i, Rng& rng) {
  LevelPlan p;
  int step = 0;
  for (int s = 0; s < static_cast<int>(std::size(kSteps)); ++s) {
    if (i >= kSteps[s].level) step = s;
  }
  p.letters = kSteps[step].letters;
  double band_progress = 1.0;
  if (step + 1 < static_cast<int>(std::size(kSteps))) {
    int from = kSteps[step].level, to = kSteps[step + 1].level;
    band_progress = static_cast<double>(i - from) / (to - from);
    // In the last third of a band, the next length shows up more and more often.
    double lead = (band_progress - 0.67) / 0.33;
    if (lead > 0 && rng.unit() < lead * 0.5) p.letters += 1, band_progress = 0.0;
  } else {
    band_progress = std::min(1.0, static_cast<double>(i - kSteps[step].level) / 900.0);
    // Past the last step the lengths mix, so long lists do not become one long wall.
    double r = rng.unit();
    if (i >= kEightFrom && r < kEightShare) {
      p.letters = 8, band_progress = 0.3;
    } else if (r > 1.0 - kShorterShare) {
      p.letters -= 1;
    }
  }
  p.words = words_for(p.letters, band_progress);
  if (rng.unit() < 0.3) p.words += 1;
  p.commonness_cap = 0.30 + 0.65 * std::min(1.0, i / 1600.0);
  if (i % kEasyEvery == kEasyEvery - 1 && i > 10) {
    p.easy = true;
    p.letters = std::max(4, p.letters - 1);
    p.words = std::max(2, words_for(p.letters, 0.3) - 1);
    p.commonness_cap *= 0.5;
  }
  p.words = std::clamp(p.words, 2, 10);
  p.commonness_cap = std::min(p.commonness_cap, 1.0);
  return p;
}

LevelPlan LevelGenerator::daily_plan_for(int /*day*/, Rng& rng) {
  int level = kDailyFirstPlan + static_cast<int>(rng.below(kDailyLastPlan - kDailyFirstPlan + 1));
  return plan_for(level, rng);
}

LevelGenerator::LevelGenerator(const WordIndex& index, GeneratorOptions options)
    : index_(index),
      options_(std::move(options)),
      rng_(options_.seed),
      used_keys_(options_.avoid_letter_sets),
      uses_(index.vocab().words.size(), 0) {}

const std::vector<int>& LevelGenerator::spellable_memo(int base) {
  auto it = spellable_.find(base);
  if (it != spellable_.end()) return it->second;
  return spellable_[base] = index_.spellable(index_.vocab().words[base].text, kMinWordLetters);
}

bool LevelGenerator::make_level(const LevelPlan& plan, board::lev_word& out) {
  const auto& words = index_.vocab().words;
  // Relax the plan step by step when the vocabulary has nothing that fits: first rarer words,
  // then a longer base.
  static constexpr int kLengthShift[] = {0, -1, 1};
  for (int relax = 0; relax < 12; ++relax) {
    int letters = plan.letters + kLengthShift[relax / 4];
    if (letters < kMinWordLetters || letters > kMaxWordLetters) continue;
    if (letters < plan.letters && letters < 5) continue;  // early levels only grow
    double cap = std::min(1.0, plan.commonness_cap + 0.15 * (relax % 4));
    int need = std::max(2, plan.words - (relax % 4 >= 2 ? 1 : 0) - (relax >= 4 ? 1 : 0));
    // The length's words are in frequency order, so those under the cap are a prefix.
    const auto& pool = index_.of_length(letters);
    auto end = std::partition_point(pool.begin(), pool.end(),
                                    [&](int w) { return words[w].commonness <= cap; });
    std::size_t prefix = static_cast<std::size_t>(end - pool.begin());
    if (prefix == 0) continue;
    for (int tries = 0; tries < 60; ++tries) {
      int base = pool[rng_.below(prefix)];
      if (used_keys_.count(WordIndex::key(words[base].text))) continue;
      // Candidate answers: common enough, preferring words not seen in many levels yet.
      std::vector<std::pair<double, int>> cands;
      for (int w : spellable_memo(base)) {
        if (w == base || words[w].commonness > std::min(1.0, cap + 0.1)) continue;
        double score = words[w].commonness + 0.12 * uses_[w] + rng_.unit() * 0.25;
        cands.push_back({score, w});
      }
      if (static_cast<int>(cands.size()) + 1 < need) continue;
      std::sort(cands.begin(), cands.end());
      std::vector<int> chosen{base};
      for (auto& c : cands) {
        if (chosen.size() >= 30) break;
        chosen.push_back(c.second);
      }
      std::vector<std::u32string> texts;
      for (int w : chosen) texts.push_back(words[w].text);
      auto layout = layout_.build(texts, plan.words, options_.layout_attempts, rng_);
      if (!layout || static_cast<int>(layout->words.size()) < need) continue;

      // Wheel letters: the base word's letters (it holds every answer), shuffled so that they
      // do not spell an answer as they stand.
      std::u32string wheel = words[base].text;
      bool ok = false;
      for (int s = 0; s < 60 && !ok; ++s) {
        rng_.shuffle_string(wheel);
        ok = true;
        for (const auto& pw : layout->words) ok = ok && texts[pw.word] != wheel;
      }
      if (!ok) continue;

      std::vector<PlacedWord> across, down;
      for (const auto& pw : layout->words) (pw.across ? across : down).push_back(pw);
      // Across words top to bottom then left to right; down words left to right.
      std::sort(across.begin(), across.end(), [](const PlacedWord& a, const PlacedWord& b) {
        return a.row != b.row ? a.row > b.row : a.column < b.column;
      });
      std::sort(down.begin(), down.end(), [](const PlacedWord& a, const PlacedWord& b) {
        return a.column != b.column ? a.column < b.column : a.row > b.row;
      });
      out = board::lev_word{};
      for (const auto& pw : across) {
        out.a.push_back(board::format_word_entry({words[chosen[pw.word]].utf8, pw.column, pw.row}));
      }
      for (const auto& pw : down) {
        out.d.push_back(board::format_word_entry({words[chosen[pw.word]].utf8, pw.column, pw.row}));
      }
      out.o = board::format_grid_field({layout->columns, layout->rows, text::encode(wheel)});
      used_keys_.insert(WordIndex::key(words[base].text));
      for (const auto& pw : layout->words) ++uses_[chosen[pw.word]];
      ++stats_.levels;
      ++stats_.by_letters[letters];
      stats_.total_words += static_cast<double>(layout->words.size());
      if (static_cast<int>(layout->words.size()) < plan.words) ++stats_.short_levels;
      return true;
    }
  }
  return false;
}

std::vector<board::lev_word> LevelGenerator::generate() {
  std::vector<board::lev_word> out;
  out.reserve(options_.count);
  for (int i = 0; i < options_.count; ++i) {
    LevelPlan plan = options_.daily ? daily_plan_for(i, rng_) : plan_for(i, rng_);
    board::lev_word rec;
    if (!make_level(plan, rec)) break;
    out.push_back(std::move(rec));
  }
  return out;
}

}  // namespace levels
