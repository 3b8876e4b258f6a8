#pragma once
// The one reader of the preference store: for every value the game keeps, its valid range, its
// first-run value and what a value outside the range (an edited or damaged file) reads as. Every
// component reads stored values through read_stored; writing stays with the owner of the value.
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "board/language_table.h"
#include "flow/pref_keys.h"
#include "platform/prefs/pref_store.h"

namespace game {

/// What a stored value outside its key's range reads as.
enum class OutOfRange {
  AsStored,  // the value itself: its readers tell the cases apart (a language no row of the language table has)
  FirstRun,  // the key's first-run value (a switch that is neither on nor off)
  Zero,      // 0 (a power's stock below locked: none left)
  Clamp,     // the nearer end of the range (a count that ran past its cap stays at the cap)
};

struct StoredRule {
  const char* key;
  int32_t low;   // the valid range, both ends included
  int32_t high;
  OutOfRange outside;
};

namespace stored {
inline constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
inline constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
/// The longest daily streak kept, in days.
inline constexpr int32_t kMaxStreak = 100000;
/// The last day a daily puzzle can be of: 9999-12-31, in days from 1970-01-01.
inline constexpr int32_t kLastDay = 2932896;

/// The keys read with a rule; any other key (the prefixed ones, the first-run marker) reads as
/// stored. First-run values are keys::first_run's.
inline constexpr StoredRule rules[] = {
    {keys::lev, 1, kMax, OutOfRange::FirstRun},      // a level below 1 is level 1
    {keys::coins, 0, kMax, OutOfRange::Zero},         // a negative balance (an edited file) is none
    {keys::lang, 0, static_cast<int32_t>(board::kLanguageCount), OutOfRange::AsStored},  // 0 not chosen, else a row's stored value
    {keys::music, 0, 1, OutOfRange::FirstRun},
    {keys::sounds, 0, 1, OutOfRange::FirstRun},
    {keys::power_dice, -1, kMax, OutOfRange::Zero},
    {keys::power_fire, -1, kMax, OutOfRange::Zero},
    {keys::power_rocket, -1, kMax, OutOfRange::Zero},
    {keys::power_hint, -1, kMax, OutOfRange::Zero},
    {keys::rate_us, 0, 1, OutOfRange::AsStored},      // any other value leaves the prompt alone
    {keys::music_play, 0, 1, OutOfRange::AsStored},
    {keys::wheel_pending, 0, 5, OutOfRange::AsStored},  // its reader drops and logs a bad value
    {keys::lev_paid, 1, kMax, OutOfRange::AsStored},
    {keys::play_lev, 0, kMax, OutOfRange::Zero},
    {keys::play_check, kMin, kMax, OutOfRange::AsStored},
    {keys::play_daily, 0, kLastDay, OutOfRange::Zero},
    {keys::play_daily_check, kMin, kMax, OutOfRange::AsStored},
    {keys::bonus_jar, 0, 9, OutOfRange::Zero},        // a jar past full (or below empty) is empty
    // The bonus slots' fixed keys; the count is at most the dictionary's size as well (its
    // reader checks that), and each listed index must be stored.
    {keys::bonus_main_level, 0, kMax, OutOfRange::Zero},
    {keys::bonus_main_lang, 0, static_cast<int32_t>(board::kLanguageCount), OutOfRange::Zero},
    {keys::bonus_main_n, 0, kMax, OutOfRange::Zero},
    {keys::bonus_daily_level, 0, kMax, OutOfRange::Zero},
    {keys::bonus_daily_lang, 0, static_cast<int32_t>(board::kLanguageCount), OutOfRange::Zero},
    {keys::bonus_daily_n, 0, kMax, OutOfRange::Zero},
    {keys::daily_last, 0, kLastDay, OutOfRange::Zero},  // a day past the calendar is no day
    {keys::daily_streak, 0, kMaxStreak, OutOfRange::Clamp},
    {keys::daily_pending, 0, 1, OutOfRange::Zero},    // anything but a pending reward is none
};

/// The rule of `key`, or null for a key read as stored.
constexpr const StoredRule* rule_of(std::string_view key) {
  for (const StoredRule& r : rules)
    if (key == r.key) return &r;
  return nullptr;
}

/// `value`, stored under `key`, as the game reads it.
constexpr int32_t read_as(std::string_view key, int32_t value) {
  const StoredRule* r = rule_of(key);
  if (!r || (value >= r->low && value <= r->high)) return value;
  switch (r->outside) {
    case OutOfRange::FirstRun: return keys::first_run_value(key);
    case OutOfRange::Zero: return 0;
    case OutOfRange::Clamp: return value < r->low ? r->low : r->high;
    case OutOfRange::AsStored: break;
  }
  return value;
}
}  // namespace stored

/// The value stored under `key` (0 when absent), read by its rule.
inline int32_t read_stored(const eng::PrefStore& prefs, std::string_view key) {
  return stored::read_as(key, prefs.get(key));
}

/// An entry of a stored list (a key of a prefixed family, such as a bonus word's index): the value
/// when it is stored and lies in [low, high], else nothing.
inline std::optional<int32_t> read_entry(const eng::PrefStore& prefs, std::string_view key, int32_t low, int32_t high) {
  if (!prefs.has(key)) return std::nullopt;
  const int32_t v = prefs.get(key);
  if (v < low || v > high) return std::nullopt;
  return v;
}

}  // namespace game
