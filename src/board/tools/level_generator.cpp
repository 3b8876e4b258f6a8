#include "board/tools/level_generator.h"

#include "board/tools/climb_order.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace levels {

namespace {

// The curve's values (the steps, the long-wheel mix, words per level, the answer-length aim)
// come from curve_values.h, by language. Past the last step each level's preference for longer
// answers (LevelPlan::long_preference) follows how far the levels of the last kAnswerWindow fall
// short of the aim (or exceed it).
// Far behind the aim (by this many letters an answer), four-letter answers give way too.
constexpr double kFarBehind = 0.08;
constexpr int kAnswerWindow = 150;
// Bases tried at first for a level that keeps to the answer aim (LevelPlan::answer_letters_aim).
constexpr int kPickyTries = 10;
// Levels into a block before its floor is weighed against the block so far.
constexpr int kBlockSettled = 50;

constexpr double kLongPreferenceBase = 0.3, kLongPreferenceGain = 30.0, kLongPreferenceMin = -1.0,
                 kLongPreferenceMax = 4.0;
constexpr double kExtraWordShare = 0.3;  // levels with one word more than the curve's
constexpr int kEasyEvery = 7;         // every seventh level is a breather

// Planned words per level: a rise by level number alone, so a step to longer wheels never
// brings fewer words.
double words_at(std::span<const WordsPoint> curve, int i) {
  for (std::size_t k = 1; k < curve.size(); ++k) {
    if (i < curve[k].level) {
      const auto& a = curve[k - 1];
      const auto& b = curve[k];
      return a.words + (b.words - a.words) * (i - a.level) / (b.level - a.level);
    }
  }
  return curve.back().words;
}

void mix_at(std::span<const MixPoint> mix, int i, double& shorter, double& eight) {
  shorter = mix.back().shorter, eight = mix.back().eight;
  for (std::size_t k = 1; k < mix.size(); ++k) {
    if (i < mix[k].level) {
      const auto& a = mix[k - 1];
      const auto& b = mix[k];
      double t = std::max(0.0, static_cast<double>(i - a.level) / (b.level - a.level));
      shorter = a.shorter + (b.shorter - a.shorter) * t;
      eight = a.eight + (b.eight - a.eight) * t;
      return;
    }
  }
}

// How far level i is along the answer aim's line, 0 to 1.
double aim_progress(const CurveValues& c, int i) {
  return std::clamp(static_cast<double>(i - c.answer_aim_from) / (c.list_levels - c.answer_aim_from), 0.0, 1.0);
}

// Most words a wheel of this many letters is asked for.
int words_cap(int letters) {
  static const std::map<int, int> kCap = {{3, 2}, {4, 4}, {5, 6}, {6, 8}, {7, 10}, {8, 10}};
  return kCap.at(letters);
}

// Wheel letters: the base word's letters (it holds every answer), shuffled so that they do not
// spell an answer as they stand; false when sixty shuffles all spell one.
bool shuffle_wheel(std::u32string& wheel, const Layout& layout, const std::vector<std::u32string>& texts, Rng& rng) {
  bool ok = false;
  for (int s = 0; s < 60 && !ok; ++s) {
    rng.shuffle_string(wheel);
    ok = true;
    for (const auto& pw : layout.words) ok = ok && texts[pw.word] != wheel;
  }
  return ok;
}

// The level's record: across words top to bottom then left to right, down words left to right,
// and the grid with the wheel's letters.
template <class Words>
void write_level(const Layout& layout, const std::vector<int>& chosen, const Words& words, const std::u32string& wheel,
                 board::lev_word& out) {
  std::vector<PlacedWord> across, down;
  for (const auto& pw : layout.words) (pw.across ? across : down).push_back(pw);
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
  out.o = board::format_grid_field({layout.columns, layout.rows, text::encode(wheel)});
}

}  // namespace

bool near_duplicate(int shared, int words_a, int words_b) {
  return shared >= kNearDuplicateShared &&
         2.0 * shared >= kNearDuplicateShare * static_cast<double>(words_a + words_b);
}

LevelPlan LevelGenerator::plan_for(const CurveValues& c, int i, Rng& rng) {
  const auto& steps = c.steps;
  LevelPlan p;
  std::size_t step = 0;
  for (std::size_t s = 0; s < steps.size(); ++s) {
    if (i >= steps[s].level) step = s;
  }
  p.letters = steps[step].letters;
  double words = words_at(c.words, i);
  if (step + 1 < steps.size()) {
    int from = steps[step].level, to = steps[step + 1].level;
    double band_progress = static_cast<double>(i - from) / (to - from);
    // In the last third of a band, the next length shows up more and more often.
    double lead = (band_progress - 0.67) / 0.33;
    if (lead > 0 && rng.unit() < lead * 0.5) p.letters += 1;
  } else {
    double t = std::min(1.0, static_cast<double>(i - steps[step].level) / c.mix_span);
    double shorter = c.shorter_share_from + (c.shorter_share_to - c.shorter_share_from) * t;
    double eight = c.eight_share_to * t;
    if (!c.mix.empty()) mix_at(c.mix, i, shorter, eight);
    double r = rng.unit();
    if (r < eight) {
      p.letters = 8;
    } else if (r > 1.0 - shorter) {
      p.letters -= 1, words -= 1;
    }
  }
  if (c.smooth_words) {
    // The planned words average the curve's value (plus kExtraWordShare) level by level.
    double mean = words + kExtraWordShare;
    p.words = static_cast<int>(std::floor(mean)) + (rng.unit() < mean - std::floor(mean) ? 1 : 0);
  } else {
    p.words = static_cast<int>(std::lround(words));
    if (rng.unit() < kExtraWordShare) p.words += 1;
  }
  p.commonness_cap = 0.30 + 0.65 * std::min(1.0, static_cast<double>(i) / c.commonness_full_at) +
                     0.05 * std::clamp(static_cast<double>(i - c.commonness_full_at) / c.commonness_last_span, 0.0, 1.0);
  p.late_words = i >= c.late_words_from;
  if (i % kEasyEvery == kEasyEvery - 1 && i > 10) {
    p.easy = true;
    // Late breathers drop two letters: short wheels are rest, and they use the five- and
    // six-letter words that the long wheels of the late levels leave.
    p.letters = std::max(4, p.letters - (i >= steps.back().level ? 2 : 1));
    p.words = std::max(2, static_cast<int>(std::lround(words * 0.6)));
    p.commonness_cap *= 0.5;
    p.late_words = false;
  }
  p.words = std::clamp(p.words, 2, words_cap(p.letters));
  p.commonness_cap = std::min(p.commonness_cap, 1.0);
  return p;
}

LevelPlan LevelGenerator::daily_plan_for(const CurveValues& c, int /*day*/, Rng& rng) {
  int level = c.daily_first_plan + static_cast<int>(rng.below(c.daily_last_plan - c.daily_first_plan + 1));
  return plan_for(c, level, rng);
}

LevelGenerator::LevelGenerator(const WordIndex& index, GeneratorOptions options)
    : index_(index),
      options_(std::move(options)),
      curve_(options_.curve.value_or(curve_values(index.vocab().lang))),
      rng_(options_.seed),
      plan_rng_(options_.seed ^ 0x9E3779B97F4A7C15ull),
      used_keys_(options_.avoid_letter_sets),
      uses_(index.vocab().words.size(), 0),
      levels_with_(index.vocab().words.size()) {
  for (int w = 0; w < static_cast<int>(index.vocab().words.size()); ++w) {
    index_of_.emplace(index.vocab().words[w].utf8, w);
  }
}

bool LevelGenerator::repeats_earlier(const std::vector<int>& answers) const {
  std::unordered_map<int, int> shared;  // earlier level -> answers in common
  for (int w : answers) {
    for (int level : levels_with_[w]) ++shared[level];
  }
  for (auto [level, n] : shared) {
    if (near_duplicate(n, static_cast<int>(answers.size()), level_sizes_[level])) return true;
  }
  return false;
}

// The aim points' values at level i.
static AimPoint aim_at(std::span<const AimPoint> aim, int i) {
  for (std::size_t k = 1; k < aim.size(); ++k) {
    if (i < aim[k].level) {
      const auto& a = aim[k - 1];
      const auto& b = aim[k];
      double t = std::max(0.0, static_cast<double>(i - a.level) / (b.level - a.level));
      return {i, a.letters + (b.letters - a.letters) * t, a.long_share + (b.long_share - a.long_share) * t};
    }
  }
  return aim.back();
}

double LevelGenerator::answer_letters_target(int i) const {
  if (!curve_.aim.empty()) return aim_at(curve_.aim, i).letters;
  return curve_.answer_letters_from + (curve_.answer_letters_to - curve_.answer_letters_from) * aim_progress(curve_, i);
}

double LevelGenerator::long_share_target(int i) const {
  if (!curve_.aim.empty()) return aim_at(curve_.aim, i).long_share;
  return curve_.long_share_from + (curve_.long_share_to - curve_.long_share_from) * aim_progress(curve_, i);
}

LevelGenerator::LevelLetters LevelGenerator::totals(int first, int last) const {
  LevelLetters t;
  for (int j = first; j < last; ++j) {
    t.answers += level_letters_[j].answers;
    t.letters += level_letters_[j].letters;
    t.long_answers += level_letters_[j].long_answers;
  }
  return t;
}

double LevelGenerator::floor_short_by(int i) const {
  const BlockFloor& floor = block_floors_[i / kCurveBlock];
  int first = i / kCurveBlock * kCurveBlock;
  if (floor.letters <= 0 || i - first < kBlockSettled) return -1;
  LevelLetters t = totals(first, i);
  if (t.answers == 0) return -1;
  return std::max(floor.letters - static_cast<double>(t.letters) / t.answers,
                  3.0 * (floor.long_share - static_cast<double>(t.long_answers) / t.answers));
}

void LevelGenerator::start_block(int i) {
  BlockFloor floor;
  int first = i - kCurveBlock;
  if (curve_.block_floors && !options_.daily && first >= 0 && i >= curve_.answer_aim_from) {
    LevelLetters t = totals(first, i);
    if (t.answers > 0) {
      floor.letters = static_cast<double>(t.letters) / t.answers + curve_.block_rise_letters;
      floor.long_share = static_cast<double>(t.long_answers) / t.answers + curve_.block_rise_long_share;
    }
  }
  block_floors_.push_back(floor);
}

bool LevelGenerator::rare_allowed() const {
  return rare_uses_ < curve_.rare_share * std::max(1, answer_uses_);
}

double LevelGenerator::long_preference_at(int i) const {
  if (options_.daily || i < curve_.answer_aim_from) return 0;
  double want = 0, have = 0, want_long = 0, have_long = 0, answers = 0;
  for (int j = std::max(0, i - kAnswerWindow); j < i; ++j) {
    const auto& l = level_letters_[j];
    const BlockFloor& floor = block_floors_[j / kCurveBlock];
    want += std::max(answer_letters_target(j), floor.letters) * l.answers;
    want_long += std::max(long_share_target(j), floor.long_share) * l.answers;
    have += l.letters;
    have_long += l.long_answers;
    answers += l.answers;
  }
  if (answers == 0) return 0;
  // Behind on either count: the share of long answers weighs as letters (a long answer has
  // about three letters more than a short one).
  double short_by = std::max((want - have) / answers, 3.0 * (want_long - have_long) / answers);
  // Or behind the block's floor.
  short_by = std::max(short_by, floor_short_by(i));
  return std::clamp(kLongPreferenceBase + kLongPreferenceGain * short_by, kLongPreferenceMin, kLongPreferenceMax);
}

void LevelGenerator::record(const std::u32string& letters, const std::vector<int>& answers) {
  used_keys_.insert(WordIndex::key(letters));
  int level = static_cast<int>(level_sizes_.size());
  LevelLetters l;
  l.answers = static_cast<int>(answers.size());
  answer_uses_ += static_cast<int>(answers.size());
  for (int w : answers) {
    rare_uses_ += index_.vocab().words[w].rare;
    ++uses_[w];
    levels_with_[w].push_back(level);
    int n = static_cast<int>(index_.vocab().words[w].text.size());
    l.letters += n;
    l.long_answers += n >= 6;
  }
  level_letters_.push_back(l);
  level_sizes_.push_back(static_cast<int>(answers.size()));
}

bool LevelGenerator::keeps(int i, const LevelPlan& plan, board::lev_word& out) {
  if (i >= static_cast<int>(options_.keep.size())) return false;
  auto parsed = board::parse_lev_word(options_.keep[i]);
  if (!parsed) return false;
  auto grid = board::parse_grid_field(parsed.record->o);
  if (!grid) return false;
  auto wheel = text::decode(grid.value->letters);
  if (!wheel || used_keys_.count(WordIndex::key(*wheel))) return false;
  const auto& words = index_.vocab().words;
  std::vector<int> answers;
  std::vector<WordCells> cells;
  for (const auto* list : {&parsed.record->a, &parsed.record->d}) {
    for (const auto& e : *list) {
      auto we = board::parse_word_entry(e);
      if (!we) return false;
      auto it = index_of_.find(we.value->word);
      // Every answer must still be a pool word (deny lists, commonness) allowed at this level.
      if (it == index_of_.end() || (words[it->second].late && !plan.late_words)) return false;
      if (words[it->second].rare && !rare_allowed()) return false;
      answers.push_back(it->second);
      cells.push_back({we.value->column, we.value->row, static_cast<int>(words[it->second].text.size()),
                       list == &parsed.record->a});
    }
  }
  if (!covered_words(cells).empty() || repeats_earlier(answers)) return false;
  // While the last levels fall short of the answer-length aim, a kept level whose answers are
  // shorter than the aim gives way to a new one.
  // With block floors only a block behind its floor does so, and a breather stays short.
  if (curve_.block_floors ? !plan.easy && floor_short_by(i) > 0 : long_preference_at(i) > kLongPreferenceBase) {
    int letters_sum = 0;
    for (int w : answers) letters_sum += static_cast<int>(words[w].text.size());
    double aim = std::max(answer_letters_target(i), block_floors_[i / kCurveBlock].letters);
    if (letters_sum < aim * static_cast<double>(answers.size())) return false;
  }
  // Close enough to this level's plan: one letter either way, at most one word fewer.
  int letters = static_cast<int>(wheel->size());
  if (std::abs(letters - plan.letters) > 1 || static_cast<int>(answers.size()) < plan.words - 1) return false;
  out = std::move(*parsed.record);
  record(*wheel, answers);
  ++stats_.kept;
  ++stats_.levels;
  ++stats_.by_letters[letters];
  stats_.total_words += static_cast<double>(answers.size());
  return true;
}

const std::vector<int>& LevelGenerator::spellable_memo(int base) {
  auto it = spellable_.find(base);
  if (it != spellable_.end()) return it->second;
  return spellable_[base] = index_.spellable(index_.vocab().words[base].text, kMinWordLetters);
}

bool LevelGenerator::make_level(const LevelPlan& plan, board::lev_word& out) {
  const auto& words = index_.vocab().words;
  // Relax the plan step by step when the vocabulary has nothing that fits: first rarer words,
  // then a base one letter shorter or longer, then two.
  // Past the early steps a longer base comes first, so a used-up length makes levels harder,
  // not easier.
  static constexpr int kLengthShift[] = {0, -1, 1, -2, 2};
  static constexpr int kLateLengthShift[] = {0, 1, -1, 2, -2};
  const int* shifts = plan.late_words ? kLateLengthShift : kLengthShift;
  const bool rare_ok = rare_allowed();
  for (int relax = 0; relax < 4 * static_cast<int>(std::size(kLengthShift)); ++relax) {
    int letters = plan.letters + shifts[relax / 4];
    if (letters < kMinWordLetters || letters > kMaxWordLetters) continue;
    if (letters < plan.letters && letters < 5) continue;  // early levels only grow
    double cap = std::min(1.0, plan.commonness_cap + 0.15 * (relax % 4));
    int shift = shifts[relax / 4];
    int need = std::max(2, std::min(words_cap(letters), plan.words - (relax % 4 >= 2 ? 1 : 0) -
                                                            (relax >= 4 ? 1 : 0) + std::min(0, shift + 1)));
    // The length's words are in frequency order, so those under the cap are a prefix.
    const auto& pool = index_.of_length(letters);
    auto end = std::partition_point(pool.begin(), pool.end(),
                                    [&](int w) { return words[w].commonness <= cap; });
    std::size_t prefix = static_cast<std::size_t>(end - pool.begin());
    if (prefix == 0) continue;
    for (int tries = 0; tries < 60; ++tries) {
      int base = pool[rng_.below(prefix)];
      if (words[base].late && !plan.late_words) continue;
      if (words[base].rare && !rare_ok) continue;
      if (used_keys_.count(WordIndex::key(words[base].text))) continue;
      // Candidate answers: common enough, preferring words not seen in many levels yet.
      std::vector<std::pair<double, int>> cands;
      for (int w : spellable_memo(base)) {
        if (w == base || words[w].commonness > std::min(1.0, cap + 0.1)) continue;
        if (words[w].late && !plan.late_words) continue;
        // A rare word may be the base (the level's big word), never one of the other answers.
        if (words[w].rare) continue;
        double score = words[w].commonness + 0.12 * uses_[w] + rng_.unit() * 0.25 -
                       plan.long_preference * static_cast<double>(words[w].text.size() - kMinWordLetters) /
                           (kMaxWordLetters - kMinWordLetters);
        cands.push_back({score, w});
      }
      if (static_cast<int>(cands.size()) + 1 < need) continue;
      // Behind the answer-length aim: no three-letter answers where the wheel spells enough
      // longer words.
      if (plan.long_preference > kLongPreferenceBase) {
        const bool far = plan.long_preference > kLongPreferenceBase + kLongPreferenceGain * kFarBehind;
        for (std::size_t shortest = far ? 4 : 3; shortest >= 3; --shortest) {
          auto longer = cands;
          std::erase_if(longer, [&](const auto& c) { return words[c.second].text.size() <= shortest; });
          if (static_cast<int>(longer.size()) + 1 >= need) {
            cands = std::move(longer);
            break;
          }
        }
      }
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

      std::u32string wheel = words[base].text;
      if (!shuffle_wheel(wheel, *layout, texts, rng_)) continue;
      std::vector<int> answers;
      for (const auto& pw : layout->words) answers.push_back(chosen[pw.word]);
      if (repeats_earlier(answers)) continue;
      if (plan.answer_letters_aim > 0 && tries < kPickyTries) {
        int letters_sum = 0;
        for (int w : answers) letters_sum += static_cast<int>(words[w].text.size());
        double aim_sum = plan.answer_letters_aim * static_cast<double>(answers.size());
        if (plan.behind_aim ? letters_sum < aim_sum : letters_sum > aim_sum) continue;
      }

      write_level(*layout, chosen, words, wheel, out);
      record(words[base].text, answers);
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
    if (i % kCurveBlock == 0) start_block(i);
    LevelPlan plan = options_.daily ? daily_plan_for(curve_, i, plan_rng_) : plan_for(curve_, i, plan_rng_);
    plan.long_preference = long_preference_at(i);
    if (curve_.block_floors && !plan.easy && i >= curve_.answer_aim_from) {
      plan.answer_letters_aim = std::max(answer_letters_target(i), block_floors_[i / kCurveBlock].letters);
      plan.behind_aim = plan.long_preference > kLongPreferenceBase;
    }
    board::lev_word rec;
    if (!keeps(i, plan, rec) && !make_level(plan, rec)) {
      // Near the end of the pool the plan's word count may find no base: fewer words, never
      // fewer than kFewestLateWords, before the list ends.
      bool made = false;
      for (LevelPlan fewer = plan; !made && fewer.words > kFewestLateWords;) {
        --fewer.words;
        made = make_level(fewer, rec);
      }
      if (!made) break;
    }
    out.push_back(std::move(rec));
    breathers_.push_back(plan.easy);
  }
  if (curve_.block_floors && !options_.daily) {
    // Where a block still falls short of the one before, levels change places to keep the climb.
    std::vector<ClimbLevel> shapes;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const auto& l = level_letters_[i];
      shapes.push_back({l.answers, l.letters, l.long_answers, breathers_[i]});
    }
    int first_movable = std::max(static_cast<int>(options_.keep.size()), curve_.answer_aim_from);
    auto order = climb_order(shapes, first_movable);
    std::vector<board::lev_word> reordered;
    reordered.reserve(out.size());
    for (int k : order) reordered.push_back(std::move(out[k]));
    out = std::move(reordered);
  }
  return out;
}

}  // namespace levels
