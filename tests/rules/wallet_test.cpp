// The wallet's arithmetic: saturating changes and the refusal to spend below zero.
#include <gtest/gtest.h>

#include <limits>

#include "economy/wallet.h"

#include "int32_limits.h"

namespace game {
namespace {

TEST(Wallet, BalanceAfterStopsAtTheLimits) {
  struct Case {
    int32_t balance;
    int64_t change;
    int32_t after;
  };
  const Case cases[] = {
      {200, 10, 210},          {200, -100, 100},      {kInt32Max - 5, 10, kInt32Max}, {kInt32Max, kInt32Max, kInt32Max},
      {kInt32Min + 5, -10, kInt32Min},   {kInt32Min, -int64_t{kInt32Max}, kInt32Min}, {-30, 40, 10},  {0, 0, 0},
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
      {kInt32Max, kInt32Max, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wallet::affords(c.balance, c.price), c.affords) << c.balance << " / " << c.price;
    EXPECT_EQ(wallet::refuses_spend(c.balance, c.price), c.refused) << c.balance << " / " << c.price;
  }
}

}  // namespace
}  // namespace game
