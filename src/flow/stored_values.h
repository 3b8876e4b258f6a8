#pragma once
// The one reader of the preference store: for every value the game keeps, its valid range, its
// first-run value and what a value outside the range (an edited or damaged file) reads as. Every
// component reads stored values through read_stored; writing stays with the owner of the value.
#include <cstdint>
#include <limits>
#include <string_view>

#include "flow/pref_keys.h"
#include "platform/prefs/pref_store.h"

namespace game {

/// What a stored value outside its key's range reads as.
enum class OutOfRange {
  AsStored,  // the value itself: its readers tell the cases apart (a language other than 1 and 2)
  FirstRun,  // the key's first-run value (a switch that is neither on nor off)
  Zero,      // 0 (a power's stock below locked: none left)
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

/// The keys read with a rule; any other key (the prefixed ones, the first-run marker) reads as
/// stored. First-run values are keys::first_run's.
inline constexpr StoredRule rules[] = {
    {keys::lev, 1, kMax, OutOfRange::AsStored},
    {keys::coins, kMin, kMax, OutOfRange::AsStored},  // a negative balance is shown as it is
    {keys::lang, 0, 2, OutOfRange::AsStored},         // 0 not chosen, 1 English, 2 Turkish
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
    {keys::play_lev, 0, kMax, OutOfRange::AsStored},
    {keys::play_check, kMin, kMax, OutOfRange::AsStored},
    {keys::bonus_jar, 0, 9, OutOfRange::AsStored},
    {keys::daily_last, 0, kMax, OutOfRange::AsStored},
    {keys::daily_streak, 0, kMax, OutOfRange::AsStored},
    {keys::daily_pending, 0, 1, OutOfRange::AsStored},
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
    case OutOfRange::AsStored: break;
  }
  return value;
}
}  // namespace stored

/// The value stored under `key` (0 when absent), read by its rule.
inline int32_t read_stored(const eng::PrefStore& prefs, std::string_view key) {
  return stored::read_as(key, prefs.get(key));
}

}  // namespace game
