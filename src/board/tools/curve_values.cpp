#include "board/tools/curve_values.h"

#include <array>

namespace levels {

namespace {

// English, 10,000 levels: three letters for the first five levels, seven from level 550, then
// ever more eight-letter wheels; words per level flat at 8 after level 4,000.
constexpr CurveStep kEnglishSteps[] = {{0, 3}, {5, 4}, {35, 5}, {160, 6}, {550, 7}};
constexpr WordsPoint kEnglishWords[] = {{0, 2.0},   {5, 3.0},    {35, 4.0},   {160, 5.0},
                                        {550, 7.0}, {1450, 7.6}, {4000, 8.0}, {10000, 8.0}};
constexpr CurveValues kEnglish{.list_levels = 10000, .steps = kEnglishSteps, .words = kEnglishWords};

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
    if (c.words[k].level <= c.words[k - 1].level || c.words[k].words < c.words[k - 1].words) {
      return fail("the words points do not rise");
    }
  }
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
