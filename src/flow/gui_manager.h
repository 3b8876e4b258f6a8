#pragma once
// The screen and flow controller, on "GUI": start-up and the home screen, starting, advancing and
// leaving levels, the first-run data of the preference store, the settings, language, message and
// tap-blocking panels, the coin wallet, and the power unlock check. Its operations are split by
// subject over several sources:
//   flow/gui_manager.cpp        start-up, Start_Game, Next_Lev, Home_page, first-run data
//   flow/gui_panels.cpp         switches, language, panels, messages, tap-blocking panel
//   economy/gui_coins.cpp       coin operations
//   economy/gui_powers.cpp      power table, unlock check and stock
//   economy/gui_power_box.cpp   power use, the power box and the advert offer box
//   economy/gui_power_wheel.cpp the prize wheel's award
//   wheel/gui_spin_wheel.cpp    the paid spin of the prize wheel and its pending prize
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "board/language_table.h"
#include "economy/power_stock.h"
#include "platform/scene/call_epochs.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace game {

class Audio_Manager;
class Ads_Manager;
class read_Data;

class GUI_Manager : public eng::ComponentOf<GUI_Manager> {
 public:
  bool Debug_mode = false;              // wipe the preference store at each start-up (scene)
  eng::ObjectId P_Settings;             // settings panel
  eng::ObjectId P_store;                // coin store panel
  eng::ObjectId P_wheel;                // prize wheel panel
  eng::ObjectId P_home;                 // home screen
  eng::ObjectId P_lang;                 // language panel
  eng::ObjectId _Wheel;                 // the prize wheel
  int32_t btn_state_music = 1;          // stored "music", 1 on, 0 off (kept by music_stored)
  int32_t btn_state_sounds = 1;         // stored "sounds" (kept by sounds_stored)
  eng::ObjectId btn_random, btn_reward; // unused
  std::vector<eng::ObjectId> Power_btn; // the four power buttons, in power-index order
  eng::ObjectId Game_PLAY;              // the object carrying read_Data
  int32_t lev_now = 0;                  // unused
  eng::ObjectId buy_power;              // power box
  std::vector<eng::ObjectId> buy_power_icons;  // power pictures of the power box
  eng::Ref<eng::Text> info_txt;         // message line of the power box
  eng::ObjectId Buy_btn;                // buy button of the power box
  eng::ObjectId stop_tap;               // full-screen panel blocking taps while active
  int32_t PLayer_lev = 0;               // player level, copy of "lev"
  eng::ObjectId watch_ads_box;          // rewarded-video offer box
  eng::Ref<Audio_Manager> audio_Manager;  // on this object, taken at start-up
  eng::Ref<Ads_Manager> ads_Manager;      // on this object, taken at start-up
  int32_t index_power_Selected = 0;     // power the power box offers to buy
  eng::Ref<eng::Text> Coins_Display;    // coin counter (its object carries coins_count)
  int64_t coins_told = 0;               // net of the coin changes the wallet took on since start-up
  eng::Ref<eng::Text> lev_Display;      // level label of the play screen
  eng::ObjectId info;                   // message panel; child i is message i
  /// The language buttons, in the language table's order (btn_en, btn_tr, ...): child 0 the look
  /// "not selected", child 1 "selected".
  std::array<eng::ObjectId, board::kLanguageCount> lang_buttons;
  /// The stored value of the language the first-run panel offers: the device's when it is one of
  /// the table's, else English (scene, from the device's language settings).
  int32_t first_run_language = 1;

  // Stored progress (flow/gui_manager.cpp).
  /// First-run values of the preference store (and the debug wipe before them).
  void prepare_Game_data();

  // Flow (flow/gui_manager.cpp).
  void Update_Home_page();
  void Start_Game();
  /// Start_Game's delayed retry while the level's record is on its way (the page fetches the
  /// level lists after its first frame): starts it once here, says so after kLevelWaitTries.
  void wait_for_level();
  void Next_Lev();
  /// The level after `lev`, stopped at the 32-bit limit (the flow's one level addition).
  static int32_t level_after(int32_t lev);
  /// The level of a list of `records` levels that player level `lev` plays: past the last one
  /// the list goes round again from its first.
  static int32_t level_in_list(int32_t lev, std::size_t records);
  void Home_page();

  // Settings, language and panels (flow/gui_panels.cpp).
  /// Reads the stored music and sound settings.
  void Upate_Settings();
  /// A tap on the music switch: its cue, then the stored value flips (music_stored follows).
  void btn_Music_clicked();
  /// A tap on the sound switch: its cue under the old setting, then the stored value flips.
  void btn_Sounds_clicked();
  /// A tap on an on/off setting's switch: the close cue, then stored `key` goes from 1 to 0 or
  /// from 0 to 1 and is saved; what shows or reads the setting follows the store's notice.
  void toggle_setting(std::string key);
  // Told by the store when these stored values change, whoever changed them.
  void music_stored(int32_t value);
  void sounds_stored(int32_t value);
  void lang_stored(int32_t value);
  void Show_LANG();
  /// 1 English, 2 Turkish.
  void btn_lang_clicked(int32_t index);
  void Show_P_lang(bool b);
  void Show_P_Settings(bool b);
  void Show_P_store(bool b);
  void Show_P_wheel(bool b);
  /// Shows message `index` of the info panel and hides the panel 2 s later.
  void show_info(int32_t index);
  void hide_info();
  /// The message of a purchase whose credit could not be saved: the store delivers it again.
  static constexpr int32_t kInfoPurchaseLater = 6;
  /// The message of the first level of a new round, once every level of the list is done.
  static constexpr int32_t kInfoAllLevelsDone = 7;
  /// The message of a level whose record has not been downloaded yet (the page offline).
  static constexpr int32_t kInfoLevelNotHere = 8;
  // Play (and the daily puzzle) wait this many retries, this far apart, for a record on its way.
  static constexpr int32_t kLevelWaitTries = 8;
  static constexpr float kLevelWaitSeconds = 0.25f;  // seconds
  void run_tap_panel();
  void stop_tap_panel();

  // Coins (economy/gui_coins.cpp).
  int32_t COINS() const;
  bool check_coins(int32_t price) const;
  void add_coins(int32_t coins_val);
  void add_coins_from_store(int32_t coins_val);
  void SUB_coins(int32_t coins_val);
  void Update_Display_coins();
  /// The balance after a change, stopped at the 32-bit limits (the wallet's one addition).
  static int32_t balance_after(int32_t balance, int64_t change);

  // Powers (economy/gui_powers.cpp).
  std::string Get_power_name(int32_t index) const;
  /// The locked text of a power, shown as written ("/n" is two characters, not a line break).
  std::string Get_power_info(int32_t index) const;
  void Unlocked_power(std::string power_name, int32_t index_power);
  void Check_Lev_for_unlocked_power();
  /// The stored stock of a power: -1 locked, a value below -1 read as 0 (none left).
  int32_t stored_power(const std::string& power_name) const;
  /// The stored value of a power (-1 locked); an unlocked one also shows it on its badge.
  int32_t Check_power(std::string power_name, int32_t index_power);
  int32_t Get_power_val(int32_t index);
  /// Spends one use and saves.
  void player_use_power(std::string power_name, int32_t index_power);
  /// Adds one use and saves, leaving the button's look as it is: a power still locked goes from
  /// -1 to 0, which counts as unlocked from then on (its look follows at the next unlock check).
  void update_power(std::string power_name, int32_t index_power);

  // Power use and the boxes (economy/gui_power_box.cpp).
  /// A tap on power button `index`: raises the tap-blocking panel, then opens the power box with
  /// the reason for a refusal, or starts the effect and spends one use.
  void Use_by_index_power(int32_t index);
  /// Starts the effect of power `index` on the board and schedules the panel's lowering.
  void Call_power_function(int32_t index);
  /// Opens the power box for `index_power`; `power_sate` is one of the kBox* values below.
  void Open_power_box(int32_t index_power, int32_t power_sate);
  void close_power_box();
  /// Buys one use of `index_power_Selected` for kPowerPrice coins; the box stays open. Short of
  /// coins, the box closes and the coin store opens.
  void buy_power_with_coins();
  void show_box_Ads();
  void hide_box_Ads();
  /// A tap on the tap-blocking panel (anywhere but a board cell, the fire button included) while
  /// a fire waits for its cell: the fire goes unused, its use comes back, the panel is lowered.
  void put_back_waiting_fire();

  static constexpr int32_t kPowerPrice = 100;
  static constexpr int32_t kLocked = power_stock::kLocked;  // a power's stored value until its level unlocks it
  // What the power box shows (Open_power_box's power_sate).
  static constexpr int32_t kBoxNoStock = 1;           // the buy button
  static constexpr int32_t kBoxLocked = 2;            // the power's locked text
  static constexpr int32_t kBoxDiceNeedsLetters = 3;  // "this Power Need 3 Letters"
  static constexpr int32_t kBoxNothingLeft = 4;       // no hidden letter or open word to reveal

  // The prize wheel's award (economy/gui_power_wheel.cpp).
  /// Gives the wheel's prize `index`: 0 is 20 coins, 1 to 4 one use of power index - 1.
  void buy_power_from_wheel(int32_t index);

  // The paid spin (wheel/gui_spin_wheel.cpp).
  /// The spin button: 50 coins and a spin, or message 0 when the balance is short; nothing while
  /// a spin is turning.
  void spin_wheel();
  /// Clears the pending prize and gives prize `index`, both in the award's one save.
  void give_wheel_prize(int32_t index);
  /// At start-up: gives the prize of a spin that was paid for but not finished.
  void give_pending_wheel_prize();

  /// Watches the stored values it shows or plays by (music, sounds, lang).
  void awake() override;
  void start() override;
  eng::OpTable ops() const override;

 private:
  Audio_Manager* audio() const;
  read_Data* level_data() const;
  /// Builds level PLayer_lev and labels it with its level in the list.
  void build_player_level();
  /// Sets `o` active when it exists.
  void set_active(eng::ObjectId o, bool on) const;
  /// Marks the language of stored value `lang` selected (a value no row has changes nothing).
  void show_lang_choice(int32_t lang) const;
  /// Shows exactly one of the two looks (child 0, child 1) of a two-look button.
  void show_look(eng::ObjectId button, bool first) const;
  /// Power button `index`, or null (with a log line) when the scene has none.
  eng::GameObject* power_button(int32_t index) const;
  /// Writes `value` into the count badge of power button `index`.
  void show_stock(int32_t index, int32_t value) const;
  /// Sets the "hide" flag of a box's animation controller.
  void set_box_hidden(eng::ObjectId box, bool hidden) const;

  // The delayed lowerings of the tap-blocking panel after a power ("stop_tap_panel" by name).
  // They cannot be cancelled; one scheduled for a board the player has left (home) passes
  // without effect, so it cannot lower the panel of a power used on the next board.
  /// Schedules the lowering `seconds` from now.
  void schedule_lowering(float seconds);
  /// The delayed call itself: lowers the panel unless the lowering falling due now is stale.
  void lower_tap_panel_when_due();
  eng::CallEpochs board_calls_;  // a new epoch each time the player leaves a board

  int32_t level_waits_left_ = 0;                     // > 0 while Play waits for its record
};

}  // namespace game
