#pragma once
// A power's stock rules, apart from its buttons and boxes: the stored stock is -1 while the power
// is locked, else the uses left. Using takes one (never below none left), buying and winning one
// on the wheel give one (stopping at the 32-bit limit), and reaching a power's level unlocks it
// with one use.
#include <algorithm>
#include <cstdint>

#include "platform/core/saturate.h"

namespace game::power_stock {

inline constexpr int32_t kLocked = -1;

/// What a press of a power's button meets.
enum class Press { Locked, NoneLeft, Usable };

constexpr Press press(int32_t stock) {
  if (stock == kLocked) return Press::Locked;
  return stock == 0 ? Press::NoneLeft : Press::Usable;
}

/// The stock after one use: never below none left, and never round from the lowest value.
constexpr int32_t after_use(int32_t stock) { return std::max(0, eng::saturating_sub(stock, 1)); }

/// The stock after one bought or won: a stock at the 32-bit limit stays there.
constexpr int32_t after_gain(int32_t stock) { return eng::saturating_add(stock, 1); }

/// Which power (by button index) unlocks at which level.
struct Unlock {
  int32_t index;
  int32_t level;
};
/// Checked in this order: hint, fire, dice, rocket.
inline constexpr Unlock unlocks[] = {{3, 5}, {1, 10}, {0, 15}, {2, 20}};

/// The stock once `level` is being played: a locked power whose level it is gets its first use;
/// a power passed while locked (its level skipped) stays locked.
constexpr int32_t on_level(int32_t stock, int32_t level, int32_t unlock_level) {
  return stock == kLocked && level == unlock_level ? 1 : stock;
}

}  // namespace game::power_stock
