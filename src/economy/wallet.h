#pragma once
// The coin wallet's arithmetic, apart from its display: a balance is a 32-bit count that stops at
// the type's limits instead of wrapping, and spending never takes it below zero (a stored balance
// that is already negative is kept as it is, and buys nothing).
#include <cstdint>

#include "platform/core/saturate.h"

namespace game::wallet {

/// The balance after adding `change` (negative: taking), clamped to the 32-bit range.
constexpr int32_t balance_after(int32_t balance, int64_t change) { return eng::saturating_add(balance, change); }

/// True when `balance` pays `price`.
constexpr bool affords(int32_t balance, int32_t price) { return balance >= price; }

/// True when spending `price` from `balance` is refused (nothing is spent).
constexpr bool refuses_spend(int32_t balance, int32_t price) { return price > 0 && !affords(balance, price); }

}  // namespace game::wallet
