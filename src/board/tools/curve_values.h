#pragma once
// The numbers behind a main level list's difficulty curve, one row per language: where each
// wheel length becomes the usual one, the mix of long wheels after that, the planned words per
// level, and the answer-length aim the generator steers towards. A language whose words or list
// length differ (Turkish has 5,000 levels, English 10,000) gets values of its own here; the
// generator (level_generator.h) reads only this table. Every row is checked when it compiles:
// steps and words points start at level 0 and rise, shares lie in 0-1.
#include <span>

#include "board/language_table.h"

namespace levels {

/// The climb a main list keeps from block to block of kCurveBlock levels (the validator's rule
/// "curve"): mean answer letters and the share of long answers never fall and rise over every
/// two blocks (1,000 levels); words per level never fall by more than kCurveWordsDrop.
inline constexpr int kCurveBlock = 500;
inline constexpr double kCurveWordsDrop = 0.2;

/// From `level` (0-based) on, wheels of `letters` letters are the usual ones.
struct CurveStep {
  int level;
  int letters;
};

/// Planned words per level at `level`; the plan interpolates between points.
struct WordsPoint {
  int level;
  double words;
};

/// The long-wheel mix at `level`: the shares of wheels one letter shorter than the last step's
/// and of eight-letter wheels; the plan interpolates between points.
struct MixPoint {
  int level;
  double shorter, eight;
};

/// The answer aim at `level`: mean answer letters and the share of answers of 6 letters or more.
struct AimPoint {
  int level;
  double letters, long_share;
};

struct CurveValues {
  // The main list's length the curve is laid over: the answer aim reaches its end values here.
  int list_levels = 10000;
  std::span<const CurveStep> steps;  // rising levels, the first at level 0
  // Past the last step the wheels mix one letter fewer, the step's length and eight letters: the
  // shorter share goes from `shorter_share_from` to `shorter_share_to` and the eight-letter share
  // from 0 to `eight_share_to` over `mix_span` levels.
  int mix_span = 9450;
  double shorter_share_from = 0.55, shorter_share_to = 0.0, eight_share_to = 0.65;
  // When not empty, the mix follows these points instead (rising levels, the first at the last
  // step; past the last point its shares hold).
  std::span<const MixPoint> mix;
  std::span<const WordsPoint> words;  // rising levels, the first at level 0
  // Planned words per level average the words points (false: they are rounded, so 7.4 and 7.0
  // plan alike).
  bool smooth_words = false;
  // From `answer_aim_from` to `list_levels` the mean answer letters aim at a line from
  // `answer_letters_from` to `answer_letters_to`, and the share of answers of 6 letters or more
  // at one from `long_share_from` to `long_share_to`.
  int answer_aim_from = 1000;
  double answer_letters_from = 4.46, answer_letters_to = 5.30;
  double long_share_from = 0.20, long_share_to = 0.40;
  // When not empty, the aim follows these points instead (rising levels, the first at the aim's
  // start; past the last point its values hold), so it can follow what the words allow: slow
  // where the wheels' longer words run short, quicker where the long wheels come in.
  std::span<const AimPoint> aim;
  // Answers come from the most common share of their length: 0.30 at level 0, rising by 0.65
  // up to `commonness_full_at`, then by 0.05 more over the next `commonness_last_span` levels.
  int commonness_full_at = 1600, commonness_last_span = 4000;
  int late_words_from = 2000;  // first level whose answers may be words marked late
  // Daily puzzles take the plan of a random main-list level in this range.
  int daily_first_plan = 200, daily_last_plan = 2000;
  // With block floors, from the aim's start each block of kCurveBlock levels aims at least this
  // much above the block before it (answer letters, share of long answers), so the climb never
  // stalls where the levels before rose above the line (kept levels, say).
  bool block_floors = false;
  double block_rise_letters = 0.01, block_rise_long_share = 0.003;
  // Most share of the answer uses that rare words (VocabWord::rare) may take, over the list so far.
  double rare_share = 1.0;
};

/// The curve of the language's main list.
const CurveValues& curve_values(board::Language lang);

}  // namespace levels
