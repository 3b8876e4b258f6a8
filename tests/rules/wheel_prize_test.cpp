// The prize wheel's draw, award and pending prize, without the turning wheel.
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "wheel/wheel_prize.h"

namespace game {
namespace {

// Checks the wheel's rules as plain functions on numbers: what a prize awards, how a pending prize
// is stored and read back, and how evenly prizes are drawn. A prize is an index from 0 up to
// kPrizes, and the stored form must tell a prize, no prize and a damaged value apart.
TEST(WheelPrize, EachPrizeGivesItsAward) {
  struct Case {
    int32_t prize;
    bool is_prize;
    int32_t coins;
    // Prize 0 pays coins and has power -1, meaning none; prizes 1 to 4 give powers 0 to 3.
    int32_t power;
  };
  const Case cases[] = {
      {0, true, 20, -1}, {1, true, 0, 0}, {2, true, 0, 1}, {3, true, 0, 2}, {4, true, 0, 3},
      {5, false, 0, 0},  // the sixth sector is never a result
      {-1, false, 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<wheel_prize::Award> award = wheel_prize::award_of(c.prize);
    ASSERT_EQ(award.has_value(), c.is_prize) << c.prize;
    // Rows that are not prizes have no award to read, so their coins and power columns go unused.
    if (!award) continue;
    EXPECT_EQ(award->coins, c.coins) << c.prize;
    EXPECT_EQ(award->power, c.power) << c.prize;
  }
}

TEST(WheelPrize, APendingPrizeRoundTripsAndADamagedOneIsTold) {
  for (int32_t prize = 0; prize < wheel_prize::kPrizes; ++prize) {
    const int32_t stored = wheel_prize::pending_value(prize);
    EXPECT_EQ(wheel_prize::pending_kind(stored), wheel_prize::Pending::Prize) << prize;
    EXPECT_EQ(wheel_prize::pending_prize(stored), prize);
  }
  EXPECT_EQ(wheel_prize::pending_kind(wheel_prize::kNoPending), wheel_prize::Pending::None);
  for (int32_t stored : {-1, 6, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(wheel_prize::pending_kind(stored), wheel_prize::Pending::Damaged) << stored;
}

TEST(WheelPrize, TheDrawCoversTheFivePrizesEvenly) {
  // The fixed seed gives the same draws on each run, so the counts below cannot fail by chance now
  // and then.
  eng::Random random(7);
  std::array<int, wheel_prize::kPrizes> seen{};
  constexpr int kDraws = 5000;
  for (int i = 0; i < kDraws; ++i) {
    const int32_t prize = wheel_prize::draw(random);
    ASSERT_GE(prize, 0);
    ASSERT_LT(prize, wheel_prize::kPrizes);
    ++seen[static_cast<std::size_t>(prize)];
  }
  // One standard deviation is about 28 draws, so the margin of 150 is more than five of them.
  for (int n : seen) {  // 1000 expected each; far outside chance when a prize is favoured
    EXPECT_GT(n, 850);
    EXPECT_LT(n, 1150);
  }
}

}  // namespace
}  // namespace game
