#pragma once
// Checks level records against every rule a record can show on its own (format, member order,
// integers, grid bounds, crossings, contact, connection, wheel letters, case, alphabet,
// duplicates, offensive words) and a list against repeats. Each fault names its line and rule.
#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/level_rules.h"
#include "board/tools/blocklist.h"
#include "board/tools/curve_values.h"
#include "board/tools/language.h"
#include "board/tools/word_forms.h"

namespace levels {

struct Fault {
  int line = 0;
  std::string rule;    // short fixed name, e.g. "contact"
  std::string detail;  // what is wrong, with the words or cells involved
};

/// What a list is checked against besides its own rules.
struct ListCheckOptions {
  int min_levels = 0;  // a shorter list is a fault; 0 for no minimum
  // Letter sets of other lists (sorted wheel letters -> line there): a level that uses one is a
  // "main-letters" fault. Null for none.
  const std::unordered_map<std::u32string, int>* other_letter_sets = nullptr;
  // Bonus dictionary words (UTF-8): an answer missing from it is a "dictionary" fault. Null for
  // no dictionary.
  const std::unordered_set<std::string>* dictionary = nullptr;
  // The language's word forms: an answer they call junk is a "junk" fault (HIMS, KNIFES, DRYS).
  // Null for no such check.
  const WordForms* forms = nullptr;
  // Check the climb of a main list (rule "curve", see kCurveBlock).
  bool curve = false;
};

/// Averages of one block of levels: the difficulty curve as the validator reports it.
struct BlockAverages {
  int first = 0, last = 0;        // 1-based line numbers
  double letters = 0;             // wheel letters
  double words = 0;               // answers
  double longest = 0;             // letters of the longest answer
  double answer_letters = 0;      // letters of an answer, over all the block's answers
  double long_share = 0;          // share of answers with six letters or more
};

/// List-wide figures the check also gathers.
struct ListFigures {
  int levels = 0;
  int covered = 0;                 // levels with a covered word
  int near_duplicate_pairs = 0;
  std::unordered_map<std::string, int> answer_uses;  // distinct answers with their level counts
  std::vector<BlockAverages> blocks;                 // of kCurveBlock levels each
};
/// Near-duplicates allowed: one pair per this many levels, never two within kNearDuplicateGap.
inline constexpr int kNearDuplicateEvery = 1000;
inline constexpr int kNearDuplicateGap = 200;

class LevelValidator {
 public:
  LevelValidator(Language lang, const Blocklist& blocked) : lang_(lang), blocked_(blocked) {}
  /// `blocked` is the deny tier "never" (rule "offensive"); `not_answer`, the tier "not an
  /// answer" (rule "not-answer"): real words, but no answer of a family puzzle.
  LevelValidator(Language lang, const Blocklist& blocked, const Blocklist& not_answer)
      : lang_(lang), blocked_(blocked), not_answer_(&not_answer) {}

  /// Faults of one record line (without its line end).
  std::vector<Fault> check_record(std::string_view line, int line_no) const;

  /// Faults of every line of a list, plus repeated levels and, when min_levels > 0, a list
  /// shorter than that.
  std::vector<Fault> check_list(std::istream& in, int min_levels) const;
  std::vector<Fault> check_list(std::istream& in, const ListCheckOptions& options,
                                ListFigures* figures = nullptr) const;

 private:
  Language lang_;
  const Blocklist& blocked_;
  const Blocklist* not_answer_ = nullptr;
};

/// Sorted wheel letters of every parsable record of a list, with the first line that uses each.
std::unordered_map<std::u32string, int> read_letter_sets(std::istream& in);

/// Grid size limits of a level.
inline constexpr int kMaxGridSide = 8;
inline constexpr int kMinWheelLetters = 3;
inline constexpr int kMaxWheelLetters = board::kMaxWheelLetters;
inline constexpr int kMinLevelWords = 2;

}  // namespace levels
