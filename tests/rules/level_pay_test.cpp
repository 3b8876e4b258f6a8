// The level pay queue: 10 coins a word fixed at the level's end, payments in order, a pay
// settled early making its payment a no-op, and the paid mark read at a launch.
#include <gtest/gtest.h>

#include <limits>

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

TEST(LevelPay, ALaunchGoesOnOnlyFromALevelMarkedPaid) {
  struct Case {
    bool has_mark;
    int32_t mark, lev;
    bool paid;
  };
  const Case cases[] = {
      {true, 4, 4, true},    // closed after the pay, before the next-level button
      {true, 3, 4, false},   // the mark of an earlier level
      {false, 0, 0, false},  // no mark yet (an absent key reads as 0)
      {true, 0, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelPayQueue::paid_before_launch(c.has_mark, c.mark, c.lev), c.paid) << c.mark << " / " << c.lev;
  EXPECT_EQ(LevelPayQueue::level_after(4), 5);
  EXPECT_EQ(LevelPayQueue::level_after(std::numeric_limits<int32_t>::max()), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace game
