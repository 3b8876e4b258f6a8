#include "board/tools/curve_values.h"

#include <array>

namespace levels {

namespace {

constexpr CurveStep kEnglishSteps[] = {{0, 3}, {5, 4}, {35, 5}, {160, 6}, {550, 7}};

// English, 10,000 levels. Up to level 1,500 the plans of the lists before (rounded words per
// level, the long-wheel mix from level 550), so played levels keep their plans; from there
// fewer six-letter wheels, so that answers can grow longer while words per level stay near
// 7.3 to 7.6; then eight-letter wheels rise to 65% at the end. The answer aim goes from 4.60
// letters (20% long answers) at level 1,000 to 4.65 at 2,000 (held up by the played levels of
// 1,001-2,000) and 5.10 (33%) at the end. Rare words are at most 4.8% of the answer uses.
constexpr WordsPoint kEnglishWords[] = {{0, 2.0},    {5, 3.0},    {35, 4.0},   {160, 5.0},
                                        {550, 7.0},  {1299, 7.0}, {1300, 8.0}, {1499, 8.0},
                                        {1500, 7.5}, {2000, 7.6}, {4000, 7.8}, {10000, 7.9}};
constexpr MixPoint kEnglishMix[] = {{550, 0.55, 0.0},
                                    {1500, 0.55 * (1 - 950.0 / 9450), 0.65 * 950.0 / 9450},
                                    {2000, 0.20, 0.15},
                                    {10000, 0.0, 0.65}};
constexpr AimPoint kEnglishAim[] = {{1000, 4.60, 0.200}, {2000, 4.65, 0.206}, {10000, 5.10, 0.33}};
constexpr CurveValues kEnglish{.list_levels = 10000,
                               .steps = kEnglishSteps,
                               .mix = kEnglishMix,
                               .words = kEnglishWords,
                               .smooth_words = true,
                               .aim = kEnglishAim,
                               .block_floors = true,
                               .rare_share = 0.048};

// Turkish, 5,000 levels: English's steps, but hardly any six-letter wheels after level 550 and
// the long-wheel mix done by level 3,550, so the wheels keep growing over the shorter list; words
// per level rise only to 7.45 (a plan asks for 7 words, or 8 on three levels in ten), since more
// words on a Turkish wheel bring in short answers; the answer aim goes from 4.50 letters and 20%
// long answers at level 1,000 to 5.05 and 32% at the list's end.
constexpr WordsPoint kTurkishWords[] = {{0, 2.0}, {5, 3.0}, {35, 4.0}, {160, 5.0}, {550, 7.0}, {5000, 7.45}};
constexpr CurveValues kTurkish{.list_levels = 5000,
                               .steps = kEnglishSteps,
                               .mix_span = 3000,
                               .shorter_share_from = 0.05,
                               .words = kTurkishWords,
                               .answer_letters_from = 4.50,
                               .answer_letters_to = 5.05,
                               .long_share_from = 0.20,
                               .long_share_to = 0.32};

// German, Spanish and French, 2,000 levels, with fewer common long words than English: the same
// first 550 levels; then the mix of long wheels runs its course over the list's 1,450 levels
// left (six letters from 55 % to none, eight up to half), words per level rise more slowly, and
// from level 1,000 the answers aim at a mean length rising from 4.55 to 5.0 letters and a share
// of six letters or more rising from 24 % to 34 %, so every 500-level block is harder than the last
// (over English's 9,450 levels the mix left these lists on six-letter wheels to their end, and
// their answers stopped growing after level 1,000).
constexpr WordsPoint kShortListWords[] = {{0, 2.0}, {5, 3.0}, {35, 4.0}, {160, 5.0}, {550, 7.0}, {2000, 7.4}};
constexpr CurveValues kShortList{.list_levels = 2000,
                                 .steps = kEnglishSteps,
                                 .mix_span = 1450,
                                 .shorter_share_from = 0.55,
                                 .shorter_share_to = 0.0,
                                 .eight_share_to = 0.5,
                                 .words = kShortListWords,
                                 .answer_aim_from = 1000,
                                 .answer_letters_from = 4.55,
                                 .answer_letters_to = 5.0,
                                 .long_share_from = 0.24,
                                 .long_share_to = 0.34};

struct CurveRow {
  board::Language id;
  CurveValues values;
};
constexpr std::array<CurveRow, board::kLanguageCount> kCurves = {{
    {board::Language::English, kEnglish},
    {board::Language::Turkish, kTurkish},
    {board::Language::German, kShortList},
    {board::Language::Spanish, kShortList},
    {board::Language::French, kShortList},
}};

// Not constexpr: an unsound row stops the static_assert below at the call, which shows the reason.
bool fail(const char* /*reason*/) { return false; }

constexpr bool sound(const CurveValues& c) {
  if (c.steps.empty() || c.steps.front().level != 0) return fail("the steps do not start at level 0");
  for (std::size_t k = 1; k < c.steps.size(); ++k) {
    if (c.steps[k].level <= c.steps[k - 1].level || c.steps[k].letters <= c.steps[k - 1].letters) {
      return fail("the steps do not rise");
    }
  }
  if (c.steps.front().letters < 3 || c.steps.back().letters > 8) return fail("a step outside 3-8 letters");
  if (c.words.empty() || c.words.front().level != 0) return fail("the words points do not start at level 0");
  for (std::size_t k = 1; k < c.words.size(); ++k) {
    if (c.words[k].level <= c.words[k - 1].level) return fail("the words points' levels do not rise");
  }
  for (const auto& w : c.words) {
    if (w.words < 2 || w.words > 10) return fail("words per level outside 2-10");
  }
  for (std::size_t k = 0; k < c.mix.size(); ++k) {
    if (k > 0 && c.mix[k].level <= c.mix[k - 1].level) return fail("the mix points' levels do not rise");
    if (c.mix[k].shorter < 0 || c.mix[k].eight < 0 || c.mix[k].shorter + c.mix[k].eight > 1) {
      return fail("a mix point's shares are not a split of 0-1");
    }
  }
  for (std::size_t k = 0; k < c.aim.size(); ++k) {
    if (k > 0 && c.aim[k].level <= c.aim[k - 1].level) return fail("the aim points' levels do not rise");
    if (c.aim[k].letters < 3 || c.aim[k].letters > 8 || c.aim[k].long_share < 0 || c.aim[k].long_share > 1) {
      return fail("an aim point outside 3-8 letters or 0-1");
    }
  }
  if (c.rare_share < 0 || c.rare_share > 1) return fail("the rare share outside 0-1");
  if (c.list_levels <= c.answer_aim_from || c.mix_span <= 0 || c.commonness_full_at <= 0 ||
      c.commonness_last_span <= 0) {
    return fail("a span is empty");
  }
  for (double share : {c.shorter_share_from, c.shorter_share_to, c.eight_share_to, c.long_share_from, c.long_share_to}) {
    if (share < 0 || share > 1) return fail("a share outside 0-1");
  }
  if (c.daily_first_plan < 0 || c.daily_last_plan < c.daily_first_plan) return fail("the daily range is empty");
  return true;
}

constexpr bool rows_sound() {
  for (std::size_t i = 0; i < kCurves.size(); ++i) {
    if (static_cast<std::size_t>(kCurves[i].id) != i || !sound(kCurves[i].values)) return false;
  }
  return true;
}
static_assert(rows_sound(), "a curve row is out of order or its values are unsound");

}  // namespace

const CurveValues& curve_values(board::Language lang) { return kCurves[static_cast<std::size_t>(lang)].values; }

}  // namespace levels
