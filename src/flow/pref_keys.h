#pragma once
// Every key of the preference store the game writes or reads, with its first-run value. The
// values are 32-bit signed integers; an absent key reads as 0.
#include <cstdint>

namespace game::keys {

inline constexpr const char* game_install = "game_install";  // first-run marker (presence only)
inline constexpr const char* lev = "lev";                    // level to play next, from 1
inline constexpr const char* coins = "coins";                // coin balance
inline constexpr const char* lang = "lang";                  // 0 not chosen, 1 English, 2 Turkish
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
/// "txn_" + a store payment's transaction id: 1 once its coins are credited (in the same save).
inline constexpr const char* txn_prefix = "txn_";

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

}  // namespace game::keys
