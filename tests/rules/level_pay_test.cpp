// The level pay queue: 10 coins a word fixed at the level's end, payments in order, and a pay
// settled early making its payment a no-op.
#include <gtest/gtest.h>

#include "board/level_pay.h"

namespace game {
namespace {

TEST(LevelPay, PaysInTheOrderOfTheLevelEnds) {
  LevelPayQueue q;
  q.level_ended(3, 7);
  q.level_ended(5, 8);
  ASSERT_TRUE(q.payment_due());
  auto first = q.take_oldest();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->coins, 30);
  EXPECT_EQ(first->level, 7);
  ASSERT_TRUE(q.payment_due());
  auto second = q.take_oldest();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->coins, 50);
  EXPECT_EQ(second->level, 8);
  EXPECT_TRUE(q.empty());
  EXPECT_FALSE(q.take_oldest());  // a payment with nothing queued pays nothing
}

TEST(LevelPay, APaySettledEarlyMakesTheOldestPaymentANoOp) {
  LevelPayQueue q;
  q.level_ended(4, 2);
  q.level_ended(6, 3);
  auto early = q.settle_oldest();  // leaving the panel before the first payment
  ASSERT_TRUE(early);
  EXPECT_EQ(early->coins, 40);
  q.level_ended(1, 4);
  EXPECT_FALSE(q.payment_due());  // the first payment: already paid
  ASSERT_TRUE(q.payment_due());   // the second pays the next pay
  EXPECT_EQ(q.take_oldest()->level, 3);
  ASSERT_TRUE(q.payment_due());
  EXPECT_EQ(q.take_oldest()->coins, 10);
  EXPECT_FALSE(q.settle_oldest());  // nothing left: nothing settled, no payment skipped
  EXPECT_TRUE(q.payment_due());
}

}  // namespace
}  // namespace game
