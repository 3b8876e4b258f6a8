// The wallet's arithmetic: saturating changes and the refusal to spend below zero.
#include <gtest/gtest.h>

#include <limits>

#include "economy/wallet.h"

namespace game {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(Wallet, BalanceAfterStopsAtTheLimits) {
  struct Case {
    int32_t balance;
    int64_t change;
    int32_t after;
  };
  const Case cases[] = {
      {200, 10, 210},          {200, -100, 100},      {kMax - 5, 10, kMax}, {kMax, kMax, kMax},
      {kMin + 5, -10, kMin},   {kMin, -int64_t{kMax}, kMin}, {-30, 40, 10},  {0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wallet::balance_after(c.balance, c.change), c.after) << c.balance << " + " << c.change;
}

TEST(Wallet, SpendingIsRefusedBelowZero) {
  struct Case {
    int32_t balance;
    int32_t price;
    bool affords;
    bool refused;
  };
  const Case cases[] = {
      {100, 100, true, false},   // the whole balance
      {99, 100, false, true},    // one short
      {-20, 10, false, true},    // a negative balance buys nothing
      {-20, 0, false, false},    // a zero price is never refused (nothing is taken)
      {0, -5, true, false},      // a negative price (a refund) is never refused
      {kMax, kMax, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wallet::affords(c.balance, c.price), c.affords) << c.balance << " / " << c.price;
    EXPECT_EQ(wallet::refuses_spend(c.balance, c.price), c.refused) << c.balance << " / " << c.price;
  }
}

}  // namespace
}  // namespace game
