// A power's stock rules: locked, none left, use, gain, and the unlock at the power's level.
#include <gtest/gtest.h>

#include <limits>

#include "economy/power_stock.h"

#include "int32_limits.h"

namespace game {
namespace {

using power_stock::Press;

TEST(PowerStock, UseAndGainByStock) {
  struct Case {
    int32_t stock;
    Press press;
    int32_t after_use;
    int32_t after_gain;
  };
  const Case cases[] = {
      {-1, Press::Locked, 0, 0},  // one gained (a wheel prize) leaves a locked power open with none
      {0, Press::NoneLeft, 0, 1},
      {1, Press::Usable, 0, 2},
      {7, Press::Usable, 6, 8},
      {kInt32Max, Press::Usable, kInt32Max - 1, kInt32Max},  // stops at the limit
      {kInt32Min, Press::Usable, 0, kInt32Min + 1},     // never wraps round to the highest value
  };
  for (const Case& c : cases) {
    EXPECT_EQ(power_stock::press(c.stock), c.press) << c.stock;
    EXPECT_EQ(power_stock::after_use(c.stock), c.after_use) << c.stock;
    EXPECT_EQ(power_stock::after_gain(c.stock), c.after_gain) << c.stock;
  }
}

TEST(PowerStock, ALockedPowerUnlocksWithOneUseOnlyAtItsLevel) {
  struct Case {
    int32_t stock, level, unlock_level, after;
  };
  const Case cases[] = {
      {-1, 5, 5, 1},   // its level: one use
      {-1, 4, 5, -1},  // before it: still locked
      {-1, 6, 5, -1},  // a level skipped while locked leaves it locked
      {0, 5, 5, 0},    // unlocked already: the stock as it is
      {3, 5, 5, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(power_stock::on_level(c.stock, c.level, c.unlock_level), c.after)
        << c.stock << " at level " << c.level << " of " << c.unlock_level;
}

TEST(PowerStock, EachPowerUnlocksOnceAtItsOwnLevel) {
  bool seen[4] = {};
  int32_t last_level = 0;
  for (const power_stock::Unlock& u : power_stock::unlocks) {
    ASSERT_GE(u.index, 0);
    ASSERT_LT(u.index, 4);
    EXPECT_FALSE(seen[u.index]) << u.index;
    seen[u.index] = true;
    EXPECT_GT(u.level, last_level);  // hint, fire, dice, rocket: in the order of their levels
    last_level = u.level;
  }
}

}  // namespace
}  // namespace game
