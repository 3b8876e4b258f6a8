#pragma once
#include <array>

#include "board/language_table.h"
// The scene builder's areas, each in its own source: the play screen, the home screen, the
// panels, the board and letter templates, and the level lists. Internal to src/scene.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"
#include "scene/settings_rows.h"

namespace eng {
class Log;
}

namespace game {

class Auto_levels;
class bonus_words;
class daily_puzzle;
struct GameOptions;

/// What every area needs: where to put its objects and whom its buttons call.
struct BuildContext {
  eng::Scene& scene;
  eng::ObjectId canvas;
  eng::ObjectId gui;          // target of the flow, panel and coin buttons
  eng::ObjectId main_camera;  // target of the board's buttons
  std::span<const SettingRow> settings_rows = kSettingRows;  // the Settings card's rows
};

struct PlayScreen {
  eng::ObjectId root;          // "play_screen"
  eng::ObjectId lev_Display;   // level label (text)
  eng::ObjectId word_Display;  // word counter (text)
  eng::ObjectId glow_layer;    // the finger's glow, over the wheel's disc and under the trace
  eng::ObjectId lines_layer;   // trace segments, drawn under the letters
  eng::ObjectId letter_parent; // centre of the wheel
};
/// The play screen: top bar with the home button and level label, the word counter, the wheel
/// and room for the power buttons.
PlayScreen build_play_screen(const BuildContext& c);

/// The board area over the tap-blocking panel (cells take taps while it is up), scaled to fit
/// the board built at `cell_pitch` (board units between cells): returns `parent_cells`.
eng::ObjectId build_board_area(const BuildContext& c, float cell_pitch);

/// The coin pill (shown over both screens): returns the `Coins_Display` text object.
eng::ObjectId build_coin_pill(const BuildContext& c);

/// The home screen `P_home`.
eng::ObjectId build_home_screen(const BuildContext& c);

struct LevelPanel {
  eng::ObjectId panel;          // "Lev_panel"
  eng::ObjectId Lev_end_coins;  // reward text with its counter
};
LevelPanel build_level_panel(const BuildContext& c);
/// The celebration on the level-complete panel `lev_panel` (from its card's coin to the coin
/// pill's), made after both.
void build_celebration(const BuildContext& c, eng::ObjectId lev_panel);
/// The first level's hand over the wheel of `play_screen`, watching the selection on
/// `game_manager` (after the word entry is built).
void build_hand_hint(const BuildContext& c, eng::ObjectId play_screen, eng::ObjectId game_manager);

struct Panels {
  eng::ObjectId P_Settings, P_store, P_wheel, P_lang, P_notices, _Wheel;
  std::array<eng::ObjectId, board::kLanguageCount> lang_buttons;  // btn_en, btn_tr, ...: the table's order
  std::vector<eng::ObjectId> pack_prices;  // the store rows' price texts, in pack order
  std::vector<eng::ObjectId> pack_rows;    // the store rows (buttons), in pack order
  eng::ObjectId store_note;                // the store's line under its rows (empty unless it failed)
};
Panels build_panels(const BuildContext& c);

/// Where the Settings card's rows go: the card's size, the first row's centre (card units, from
/// the card's centre) and the distance from one row's centre to the next one's below it.
struct SettingsCardLayout {
  eng::Vec2 size;
  float first_row_y = 0;
  float pitch = 0;
};
SettingsCardLayout settings_card_layout(std::size_t rows);
/// "P_Settings": its card with a row for each of `c.settings_rows` (settings_card.cpp).
eng::ObjectId build_settings_panel(const BuildContext& c);

/// The prize wheel inside the wheel panel's `card`: lamps, wheel, pointer and spin button (bound
/// to spin_wheel). Returns `_Wheel`, the object that turns and carries wheel_spin.
eng::ObjectId build_prize_wheel(const BuildContext& c, eng::ObjectId card);

/// The message panel `info` with its six messages.
eng::ObjectId build_info_panel(const BuildContext& c);
/// The notice "save_notice" of saves that fail, over every screen (save_notice_scene.cpp).
eng::ObjectId build_save_notice(const BuildContext& c);

struct PowerButtons {
  std::vector<eng::ObjectId> Power_btn;  // btn_power_0 .. 3: dice, fire, rocket, hint
  eng::ObjectId btn_ads_offer;
  eng::ObjectId _3Dices_pos, _3fire_pos, _3hint_pos;  // where the groups spin
};
/// The power buttons in the play screen's four slots, the advert offer button and the groups'
/// places.
PowerButtons build_power_buttons(const BuildContext& c, eng::ObjectId play_screen);

struct PowerTemplates {
  eng::ObjectId _3Dices, _3fire, _3hint;
};
/// The dice, fire and hint group templates, three pieces each.
PowerTemplates build_power_templates(const BuildContext& c);

struct PowerBoxes {
  eng::ObjectId buy_power;
  std::vector<eng::ObjectId> buy_power_icons;
  eng::ObjectId info_txt, Buy_btn;
  eng::ObjectId watch_ads_box;
};
/// The power box and the advert offer box (inactive), to be drawn above the tap-blocking panel.
PowerBoxes build_power_boxes(const BuildContext& c);
/// The local service backends' screens over everything: "ad_banner", "ad_interstitial",
/// "ad_rewarded" and the payment sheet "store_sheet" (all inactive).
void build_service_screens(const BuildContext& c);
/// The rate prompt "btn_rate" on the home screen, with its rate button "btn_rate_go".
eng::ObjectId build_rate_prompt(const BuildContext& c, eng::ObjectId home);

/// The tap-blocking panel "stop_tap" (inactive).
eng::ObjectId build_stop_tap(const BuildContext& c);

struct BoardTemplates {
  eng::ObjectId cell;           // board cell: tile image, letter text child, animation_cell
  eng::ObjectId letter;         // letter holder; child 0 the letter button, its child 0 the label
  eng::ObjectId letter_button;  // the button inside `letter`
};
BoardTemplates build_board_templates(const BuildContext& c);


struct BonusJar {
  eng::ObjectId btn_bonus;   // the jar, a button opening P_bonus
  eng::ObjectId jar_count;   // its count (text)
  eng::ObjectId P_bonus;     // the panel (inactive)
  eng::ObjectId bonus_list;  // the panel's card, carrying its pages of words (bonus_pages)
};
/// The bonus jar beside the wheel on `play_screen` and the panel P_bonus over everything built
/// before it; both call Show_P_bonus on `jar_owner` (the object of bonus_words).
BonusJar build_bonus_jar(const BuildContext& c, eng::ObjectId play_screen, eng::ObjectId jar_owner);

struct DailyButton {
  eng::ObjectId btn_daily, caption, streak_mark, streak;
  std::string caption_ready, caption_unavailable, streak_prefix, level_label;
};
/// The home screen's daily puzzle button (calls Start_Daily on "GUI"), its mark and the streak.
DailyButton build_daily_button(const BuildContext& c, eng::ObjectId home);

struct MeaningCard {
  eng::ObjectId P_meaning;                 // the panel (inactive); a tap on it closes the card
  eng::ObjectId word, pos, senses, source;  // the card's texts
};
/// The meaning card's panel P_meaning over the canvas, its card and texts.
MeaningCard build_meaning_card(const BuildContext& c);
/// The card's component on `gui`, reading the level on `main_camera`; board cells made from
/// `cell_template` hand it their taps.
void wire_meaning_card(eng::Scene& s, const MeaningCard& m, eng::ObjectId gui, eng::ObjectId main_camera,
                       eng::ObjectId cell_template, const GameOptions& options);

/// Where a language's files go: its level list, its daily list, its dictionary (null: left out).
struct LanguageFiles {
  Auto_levels* lists = nullptr;
  daily_puzzle* daily = nullptr;
  bonus_words* bonus = nullptr;
};
/// Reads `lang`'s files from `assets_dir`/levels, as its row of the language table names them
/// (en.txt, daily-en.txt, dict-en.txt, ...); the missing ones are named in one log line and stay
/// empty (a missing level list empties the language's list).
void load_language_files(const LanguageFiles& into, board::Language lang, const std::string& assets_dir,
                         eng::Log& log);

}  // namespace game
