#pragma once
// Additions and subtractions of stored 32-bit counts (coin balances, level numbers) that stop at the type's limits
// instead of wrapping: a wrapped count is undefined behaviour and would turn a rich player poor.
#include <cstdint>
#include <limits>

namespace eng {

/// a + b, clamped to the range of int32_t. `b` is wide so that a negated int32_t fits.
constexpr int32_t saturating_add(int32_t a, int64_t b) {
  const int64_t sum = int64_t{a} + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

/// a - b, clamped to the range of int32_t (a stock at the lowest value stays there).
constexpr int32_t saturating_sub(int32_t a, int32_t b) { return saturating_add(a, -int64_t{b}); }

}  // namespace eng
