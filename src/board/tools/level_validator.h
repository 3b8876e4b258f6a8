#pragma once
// Checks level records against every rule a record can show on its own (format, member order,
// integers, grid bounds, crossings, contact, connection, wheel letters, case, alphabet,
// duplicates, offensive words) and a list against repeats. Each fault names its line and rule.
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_rules.h"
#include "board/tools/blocklist.h"
#include "board/tools/language.h"

namespace levels {

struct Fault {
  int line = 0;
  std::string rule;    // short fixed name, e.g. "contact"
  std::string detail;  // what is wrong, with the words or cells involved
};

class LevelValidator {
 public:
  LevelValidator(Language lang, const Blocklist& blocked) : lang_(lang), blocked_(blocked) {}

  /// Faults of one record line (without its line end).
  std::vector<Fault> check_record(std::string_view line, int line_no) const;

  /// Faults of every line of a list, plus repeated levels and, when min_levels > 0, a list
  /// shorter than that.
  std::vector<Fault> check_list(std::istream& in, int min_levels) const;

 private:
  Language lang_;
  const Blocklist& blocked_;
};

/// Grid size limits of a level.
inline constexpr int kMaxGridSide = 8;
inline constexpr int kMinWheelLetters = 3;
inline constexpr int kMaxWheelLetters = board::kMaxWheelLetters;
inline constexpr int kMinLevelWords = 2;

}  // namespace levels
