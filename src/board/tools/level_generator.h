#pragma once
// Makes an ordered list of levels from a word index: a base word gives the wheel letters, the
// words it spells become the answers, and a crossword layout places them. Difficulty rises with
// the level number (more letters, more words, rarer words) with easy levels mixed in. The same
// seed always gives the same list.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/lev_word.h"
#include "board/tools/grid_layout.h"
#include "board/tools/word_index.h"

namespace levels {

struct GeneratorOptions {
  std::uint64_t seed = 1;
  int count = 2000;
  int layout_attempts = 16;
  // Daily puzzles: every level is planned at a random point of the main list's middle range
  // instead of rising with the level number.
  bool daily = false;
  // Letter sets (sorted letters, as WordIndex::key gives) no level may use: another list's.
  std::unordered_set<std::u32string> avoid_letter_sets;
};

/// What the level plan asks of level i (0-based).
struct LevelPlan {
  int letters = 3;
  int words = 2;
  double commonness_cap = 0.3;  // answers come from the most common share of their length
  bool easy = false;
};

struct GeneratorStats {
  int levels = 0;
  int short_levels = 0;  // fewer words than planned because the layout could not fit them
  std::vector<int> by_letters = std::vector<int>(kMaxWordLetters + 1, 0);
  double total_words = 0;
};

class LevelGenerator {
 public:
  LevelGenerator(const WordIndex& index, GeneratorOptions options);

  /// The plan of level i; depends only on i and the seed's random stream position.
  static LevelPlan plan_for(int level, Rng& rng);

  /// The plan of daily puzzle `day`: a main-list plan drawn from levels kDailyFirstPlan to
  /// kDailyLastPlan, so each day is of middling difficulty and days differ.
  static LevelPlan daily_plan_for(int day, Rng& rng);
  static constexpr int kDailyFirstPlan = 200;
  static constexpr int kDailyLastPlan = 2000;

  /// Generates options.count levels, or fewer when the vocabulary runs out of base words.
  std::vector<board::lev_word> generate();

  const GeneratorStats& stats() const { return stats_; }

 private:
  bool make_level(const LevelPlan& plan, board::lev_word& out);
  const std::vector<int>& spellable_memo(int base);

  const WordIndex& index_;
  GeneratorOptions options_;
  Rng rng_;
  GridLayout layout_;
  GeneratorStats stats_;
  std::unordered_set<std::u32string> used_keys_;
  std::vector<int> uses_;
  std::unordered_map<int, std::vector<int>> spellable_;
};

}  // namespace levels
