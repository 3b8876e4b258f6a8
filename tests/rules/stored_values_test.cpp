// The stored values' reader: each kept key's range, first-run value and reading of a value outside
// its range, as one table.
#include <gtest/gtest.h>

#include <limits>

#include "flow/stored_values.h"

namespace game {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(StoredValues, ValuesReadByTheirKeysRule) {
  struct Case {
    const char* key;
    int32_t stored;
    int32_t read;
  };
  const Case cases[] = {
      // Switches: on and off as they are; anything else is the first-run value (on).
      {keys::music, 0, 0}, {keys::music, 1, 1}, {keys::music, 2, 1}, {keys::music, -1, 1},
      {keys::sounds, 0, 0}, {keys::sounds, kMin, 1},
      // Powers: -1 locked, then the uses left; lower values are none left.
      {keys::power_dice, -1, -1}, {keys::power_fire, 0, 0}, {keys::power_rocket, kMax, kMax},
      {keys::power_hint, -2, 0}, {keys::power_dice, kMin, 0},
      // Values whose readers tell the cases apart read as stored, in range or not.
      {keys::lang, 2, 2}, {keys::lang, 7, 7}, {keys::lang, -3, -3},
      {keys::coins, -50, -50}, {keys::coins, kMax, kMax},
      {keys::wheel_pending, 9, 9}, {keys::rate_us, 5, 5},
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
