#pragma once
// Makes an ordered list of levels from a word index: a base word gives the wheel letters, the
// words it spells become the answers, and a crossword layout places them. Difficulty rises with
// the level number (more letters, more words, rarer words) with easy levels mixed in. The same
// seed always gives the same list.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/lev_word.h"
#include "board/tools/curve_values.h"
#include "board/tools/grid_layout.h"
#include "board/tools/word_index.h"

namespace levels {

struct GeneratorOptions {
  std::uint64_t seed = 1;
  int count = 2000;
  int layout_attempts = 16;
  // Records of an earlier list: level i keeps record i when it still meets every rule and the
  // plan (see LevelGenerator::keeps), so a regenerated list changes only the levels it must.
  std::vector<std::string> keep;
  // Daily puzzles: every level is planned at a random point of the main list's middle range
  // instead of rising with the level number.
  bool daily = false;
  // Letter sets (sorted letters, as WordIndex::key gives) no level may use: another list's.
  std::unordered_set<std::u32string> avoid_letter_sets;
  // The difficulty curve; nothing takes the vocabulary language's row of curve_values.h.
  std::optional<CurveValues> curve;
};

/// What the level plan asks of level i (0-based).
struct LevelPlan {
  int letters = 3;
  int words = 2;
  double commonness_cap = 0.3;  // answers come from the most common share of their length
  bool easy = false;
  bool late_words = false;  // words marked late in the vocabulary may be answers
  // How strongly longer answers are preferred to shorter ones among the words a wheel spells:
  // rises with the level so that answers grow longer over the whole list, not only the wheels.
  double long_preference = 0;
  // The mean answer letters the list aims at here (0: none). While the levels before fall short
  // of it, the first bases tried that give shorter answers are passed over; while they are
  // ahead, those that give longer ones, so the list keeps to its climb.
  double answer_letters_aim = 0;
  bool behind_aim = false;
};

/// Two levels are near-duplicates when they share at least kNearDuplicateShared answers and the
/// shared answers make kNearDuplicateShare or more of the answers of the two together.
inline constexpr int kNearDuplicateShared = 4;
inline constexpr double kNearDuplicateShare = 0.6;
bool near_duplicate(int shared, int words_a, int words_b);

struct GeneratorStats {
  int levels = 0;
  int short_levels = 0;  // fewer words than planned because the layout could not fit them
  int kept = 0;          // records taken over from GeneratorOptions::keep
  std::vector<int> by_letters = std::vector<int>(kMaxWordLetters + 1, 0);
  double total_words = 0;
};

class LevelGenerator {
 public:
  LevelGenerator(const WordIndex& index, GeneratorOptions options);

  /// The plan of level i on the curve; depends only on i and the seed's random stream position.
  static LevelPlan plan_for(const CurveValues& curve, int level, Rng& rng);

  /// The plan of daily puzzle `day`: a main-list plan drawn from the curve's daily range, so
  /// each day is of middling difficulty and days differ.
  static LevelPlan daily_plan_for(const CurveValues& curve, int day, Rng& rng);
  /// Fewest words a level gets when the pool runs low.
  static constexpr int kFewestLateWords = 4;

  /// Generates options.count levels, or fewer when the vocabulary runs out of base words.
  std::vector<board::lev_word> generate();

  const GeneratorStats& stats() const { return stats_; }

 private:
  bool make_level(const LevelPlan& plan, board::lev_word& out);
  const std::vector<int>& spellable_memo(int base);
  // Level i's record from the keep list when it still fits; false to make a new one.
  bool keeps(int i, const LevelPlan& plan, board::lev_word& out);
  // True when answers (vocabulary indices) would make a near-duplicate of an earlier level.
  bool repeats_earlier(const std::vector<int>& answers) const;
  void record(const std::u32string& letters, const std::vector<int>& answers);
  // The mean answer letters the main list aims at by level i, and level i's preference for
  // longer answers from how the last levels compare with that aim.
  double answer_letters_target(int i) const;
  double long_share_target(int i) const;
  double long_preference_at(int i) const;
  // How far the block of level i falls short of its floor so far (letters an answer, the long
  // share weighing as three letters); negative when it does not or has no floor yet.
  double floor_short_by(int i) const;
  // At each block's start: the least the block aims at, from how the block before it ended.
  void start_block(int i);
  // True while rare words are within their share of the answer uses so far.
  bool rare_allowed() const;

  const WordIndex& index_;
  GeneratorOptions options_;
  CurveValues curve_;
  Rng rng_;       // levels: bases, answers, layouts, wheels
  Rng plan_rng_;  // plans only, so a kept level leaves the later plans as they were
  GridLayout layout_;
  GeneratorStats stats_;
  std::unordered_set<std::u32string> used_keys_;
  std::vector<int> uses_;
  std::unordered_map<int, std::vector<int>> spellable_;
  std::unordered_map<std::string, int> index_of_;          // UTF-8 word -> vocabulary index
  std::vector<std::vector<int>> levels_with_;               // word -> levels that use it
  std::vector<int> level_sizes_;                            // answers per level so far
  struct LevelLetters {
    int answers = 0, letters = 0, long_answers = 0;  // long: six letters or more
  };
  std::vector<LevelLetters> level_letters_;                 // per level so far
  LevelLetters totals(int first, int last) const;           // over levels [first, last)
  struct BlockFloor {
    double letters = 0, long_share = 0;  // 0: no floor
  };
  std::vector<BlockFloor> block_floors_;                    // per block of kCurveBlock levels so far
  int answer_uses_ = 0, rare_uses_ = 0;                     // over the levels so far
  std::vector<bool> breathers_;                             // per level so far: planned easy
};

}  // namespace levels
