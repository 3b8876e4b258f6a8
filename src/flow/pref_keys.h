#pragma once
// Every key of the preference store the game writes or reads, with its first-run value. The
// values are 32-bit signed integers; an absent key reads as 0.
#include <cstdint>
#include <string_view>

namespace game::keys {

inline constexpr const char* game_install = "game_install";  // first-run marker (presence only)
inline constexpr const char* lev = "lev";                    // level to play next, from 1
inline constexpr const char* coins = "coins";                // coin balance
inline constexpr const char* lang = "lang";                  // 0 not chosen, else the stored value of a
                                                             // language row: 1 en, 2 tr, 3 de, 4 es, 5 fr
inline constexpr const char* music = "music";                // 1 on, 0 off
inline constexpr const char* sounds = "sounds";              // 1 on, 0 off
inline constexpr const char* power_dice = "power_dice";      // -1 locked, else uses left
inline constexpr const char* power_fire = "power_fire";
inline constexpr const char* power_rocket = "power_rocket";
inline constexpr const char* power_hint = "power_hint";
inline constexpr const char* rate_us = "rate_us";            // 0 not rated, 1 rated
inline constexpr const char* music_play = "music_play";      // never written
inline constexpr const char* is_dice = "is_dice";            // first-run markers, -1; never changed
inline constexpr const char* is_fire = "is_fire";
inline constexpr const char* is_rocket = "is_rocket";
inline constexpr const char* is_hint = "is_hint";
inline constexpr const char* wheel_pending = "wheel_pending"; // prize + 1 of a paid spin not yet given, else 0
/// The level whose coins the level-complete panel paid, written in the same save as the pay. A
/// launch that finds it equal to "lev" (the game closed before the next-level button) starts the
/// next level, so a level is never paid twice by a quit and a replay.
inline constexpr const char* lev_paid = "lev_paid";
// The level in play, kept with the progress in the same save as the change that made it (a word
// found, a power's use, a fire's cell), so that a relaunch returns to it. Written while a level is
// in play; "play_lev" = 0 means no record (after the level's pay, or after going home).
inline constexpr const char* play_lev = "play_lev";      // the level number the record is of, or 0
inline constexpr const char* play_check = "play_check";  // CRC-32 of the list's language and the
                                                         // level record built: a changed list drops it
/// "play_words_" + k: bit j set when word 32k + j of the board (across words, then down words, in
/// the record's order) is found (or revealed by the rocket).
inline constexpr const char* play_words_prefix = "play_words_";
/// "play_cells_" + k: bit j set when cell 32k + j of the board (in the order of the words' cells,
/// each cell once) is revealed, by a word or by a power.
inline constexpr const char* play_cells_prefix = "play_cells_";
// The daily board in play, kept as the main level's is (same forms): "play_daily" = the day
// (days from 1970-01-01) whose puzzle it is, or 0 for no record (after its finish).
inline constexpr const char* play_daily = "play_daily";
inline constexpr const char* play_daily_check = "play_daily_check";
inline constexpr const char* play_daily_words_prefix = "play_daily_words_";
inline constexpr const char* play_daily_cells_prefix = "play_daily_cells_";
/// "txn_" + a store payment's transaction id: 1 once its coins are credited (in the same save).
inline constexpr const char* txn_prefix = "txn_";
/// Bonus words in the jar, 0 to 9: at 10 it pays and empties (in the save of the word).
inline constexpr const char* bonus_jar = "bonus_jar";
/// The bonus words found on a level, in one slot for the main levels and one for the daily
/// puzzle: slot + "level" = the level's record + 1 in its list (0: none), slot + "lang" = its
/// language (as "lang"), slot + "n" = how many words are found, slot + "0" .. slot + (n - 1) =
/// their indices in that language's dictionary. Building another level leaves the slot as it
/// is; the first bonus word found there overwrites it (keys from n on are then stale).
inline constexpr const char* bonus_main_slot = "bonus_main_";
inline constexpr const char* bonus_daily_slot = "bonus_daily_";
inline constexpr const char* bonus_main_level = "bonus_main_level";
inline constexpr const char* bonus_main_lang = "bonus_main_lang";
inline constexpr const char* bonus_main_n = "bonus_main_n";
inline constexpr const char* bonus_daily_level = "bonus_daily_level";
inline constexpr const char* bonus_daily_lang = "bonus_daily_lang";
inline constexpr const char* bonus_daily_n = "bonus_daily_n";
/// The latest day (days from 1970-01-01) whose daily puzzle was finished; 0: none yet.
inline constexpr const char* daily_last = "daily_last";
/// Days in a row with the daily puzzle done, up to and including daily_last (0 to 100,000).
inline constexpr const char* daily_streak = "daily_streak";
/// 1 while the reward of the daily puzzle last finished waits to be paid, else 0.
inline constexpr const char* daily_pending = "daily_pending";
/// "daily_done_" + k: bit j set when the puzzle of day 32k + j (days from 1970-01-01) is done;
/// only the days finished are marked, so a date far ahead leaves the days before it open.
inline constexpr const char* daily_done_prefix = "daily_done_";

/// The first-run values, in the order they are written.
struct FirstRun {
  const char* key;
  int32_t value;
};
inline constexpr FirstRun first_run[] = {
    {game_install, 1}, {power_dice, -1}, {power_fire, -1}, {power_rocket, -1}, {power_hint, -1},
    {is_dice, -1},     {is_fire, -1},    {is_rocket, -1},   {is_hint, -1},      {music, 1},
    {sounds, 1},       {lev, 1},         {coins, 200},      {lang, 0},
};

/// The first-run value of `key` (0 for a key without one).
constexpr int32_t first_run_value(std::string_view key) {
  for (const FirstRun& k : first_run)
    if (key == k.key) return k.value;
  return 0;
}

}  // namespace game::keys
