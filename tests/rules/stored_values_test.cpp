// The stored values' reader: each kept key's range, first-run value and reading of a value outside
// its range, as one table.
#include <gtest/gtest.h>

#include <limits>

#include "flow/stored_values.h"

#include "int32_limits.h"

namespace game {
namespace {

TEST(StoredValues, ValuesReadByTheirKeysRule) {
  struct Case {
    const char* key;
    int32_t stored;
    int32_t read;
  };
  const Case cases[] = {
      // Switches: on and off as they are; anything else is the first-run value (on).
      {keys::music, 0, 0}, {keys::music, 1, 1}, {keys::music, 2, 1}, {keys::music, -1, 1},
      {keys::sounds, 0, 0}, {keys::sounds, kInt32Min, 1},
      // Powers: -1 locked, then the uses left; lower values are none left.
      {keys::power_dice, -1, -1}, {keys::power_fire, 0, 0}, {keys::power_rocket, kInt32Max, kInt32Max},
      {keys::power_hint, -2, 0}, {keys::power_dice, kInt32Min, 0},
      // Values whose readers tell the cases apart read as stored, in range or not.
      {keys::lang, 2, 2}, {keys::lang, 7, 7}, {keys::lang, -3, -3},
      {keys::wheel_pending, 9, 9}, {keys::rate_us, 5, 5},
      // Numbers the player sees: a balance below none is none, a level below 1 is level 1, a
      // jar past full is empty, a streak stops at its cap.
      {keys::coins, -50, 0}, {keys::coins, kInt32Min, 0}, {keys::coins, kInt32Max, kInt32Max},
      {keys::lev, 0, 1}, {keys::lev, -1, 1}, {keys::lev, kInt32Min, 1}, {keys::lev, 7, 7},
      {keys::bonus_jar, -1, 0}, {keys::bonus_jar, 10, 0}, {keys::bonus_jar, kInt32Max, 0}, {keys::bonus_jar, 9, 9},
      {keys::daily_streak, -5, 0}, {keys::daily_streak, kInt32Max, stored::kMaxStreak}, {keys::daily_streak, 3, 3},
      // Counts and days that size or index what the game reads next.
      {keys::bonus_main_n, -1, 0}, {keys::bonus_daily_n, kInt32Min, 0}, {keys::bonus_main_n, 12, 12},
      {keys::daily_last, kInt32Max, 0}, {keys::daily_last, -1, 0}, {keys::daily_last, 20513, 20513},
      {keys::daily_pending, 2, 0}, {keys::daily_pending, -1, 0}, {keys::daily_pending, 1, 1},
      {keys::play_daily, kInt32Max, 0},
      // Keys without a rule (prefixed ones) read as stored.
      {"play_words_0", -1, -1}, {"txn_abc", 1, 1},
  };
  for (const Case& c : cases) {
    eng::MemoryPrefs prefs;
    prefs.set(c.key, c.stored);
    EXPECT_EQ(read_stored(prefs, c.key), c.read) << c.key << " = " << c.stored;
  }
}

TEST(StoredValues, AbsentKeyReadsAsZeroUnderItsRule) {
  const eng::MemoryPrefs prefs;
  EXPECT_EQ(read_stored(prefs, keys::coins), 0);
  EXPECT_EQ(read_stored(prefs, keys::power_dice), 0);
  EXPECT_EQ(read_stored(prefs, keys::music), 0);
}

TEST(StoredValues, EveryFirstRunValueLiesInItsKeysRange) {
  for (const keys::FirstRun& k : keys::first_run) {
    const StoredRule* rule = stored::rule_of(k.key);
    if (!rule) continue;  // the markers
    EXPECT_GE(k.value, rule->low) << k.key;
    EXPECT_LE(k.value, rule->high) << k.key;
    EXPECT_EQ(stored::read_as(k.key, k.value), k.value) << k.key;
  }
}

TEST(StoredValues, EveryValueReadOnFirstRunHasARule) {
  for (const keys::FirstRun& k : keys::first_run) {
    const std::string_view key = k.key;
    if (key == keys::game_install || key.rfind("is_", 0) == 0) continue;  // presence markers
    EXPECT_NE(stored::rule_of(key), nullptr) << key;
  }
}

}  // namespace
}  // namespace game
