#pragma once
// Keeps a main list's climb (the rule of curve_values.h: per block of kCurveBlock levels, mean
// answer letters and the share of long answers never fall and rise over every two blocks) by
// swapping levels between blocks: a block short of the one before it takes longer levels from
// the blocks after it, each for a shorter one with the same number of answers, so words per
// level, breathers and every level itself stay as they were. Only levels from `first_movable`
// on move (the ones before are already played).
#include <vector>

namespace levels {

/// What the climb counts of one level.
struct ClimbLevel {
  int answers = 0;
  int letters = 0;       // over all its answers
  int long_answers = 0;  // six letters or more
  bool breather = false;
};

/// The order that keeps the climb: position k holds level order[k]. The list stays as it is
/// where no swap helps (the blocks after have no longer levels to give).
std::vector<int> climb_order(const std::vector<ClimbLevel>& levels, int first_movable);

}  // namespace levels
