#pragma once
// The prize wheel's draw and award, apart from the turning wheel: five prizes drawn uniformly,
// prize 0 is coins and prizes 1 to 4 one use of powers 0 to 3. A paid spin's prize waits in the
// store as prize + 1 (0: none) until it is given.
#include <cstdint>
#include <optional>

#include "platform/core/random.h"

namespace game::wheel_prize {

inline constexpr int32_t kPrizes = 5;      // prizes 0 to 4
inline constexpr int32_t kSpinPrice = 50;  // coins a paid spin costs
inline constexpr int32_t kCoinPrize = 20;  // coins prize 0 gives
inline constexpr int32_t kNoPending = 0;   // the stored value while no prize waits

/// A prize drawn uniformly from 0 to kPrizes - 1.
inline int32_t draw(eng::Random& random) { return random.range(0, kPrizes); }

/// What a prize gives: coins, or one use of a power (by button index).
struct Award {
  int32_t coins = 0;
  int32_t power = -1;  // -1: no power
};

/// The award of `prize`; none for a value that is not a prize.
constexpr std::optional<Award> award_of(int32_t prize) {
  if (prize == 0) return Award{kCoinPrize, -1};
  if (prize >= 1 && prize < kPrizes) return Award{0, prize - 1};
  return std::nullopt;
}

/// The stored value that holds `prize` until it is given.
constexpr int32_t pending_value(int32_t prize) { return prize + 1; }

/// What a stored pending value holds.
enum class Pending { None, Prize, Damaged };
constexpr Pending pending_kind(int32_t stored) {
  if (stored == kNoPending) return Pending::None;
  return stored >= 1 && stored <= kPrizes ? Pending::Prize : Pending::Damaged;
}
/// The prize a pending value of kind Prize holds.
constexpr int32_t pending_prize(int32_t stored) { return stored - 1; }

}  // namespace game::wheel_prize
