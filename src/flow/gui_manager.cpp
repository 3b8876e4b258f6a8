// GUI_Manager's start-up and flow: the first-run data, the home screen, starting a level,
// advancing to the next one and going back home.
#include "flow/gui_manager.h"

#include "board/read_data.h"
#include "bonus/daily_puzzle.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "board/level_pay.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "services/ads_manager.h"
#include "services/ratebox.h"
#include "sound/audio_manager.h"

namespace game {

namespace {
std::string level_label(int32_t level) { return "LEVEL: " + std::to_string(level); }
constexpr int32_t kRateLevel = 15;  // the start-up at this level offers the rate prompt again
}  // namespace

void GUI_Manager::awake() {
  scene().watch_pref(keys::music, object_id(), "music_stored");
  scene().watch_pref(keys::sounds, object_id(), "sounds_stored");
  scene().watch_pref(keys::lang, object_id(), "lang_stored");
}

void GUI_Manager::start() { Update_Home_page(); }

void GUI_Manager::prepare_Game_data() {
  eng::PrefStore& prefs = scene().prefs();
  if (Debug_mode) prefs.erase_all();
  if (prefs.has(keys::game_install)) {
    // A damaged store keeps what still parses: a first-run key lost with the damage takes its
    // first-run value again (level 1, not level 0), the others stay as they are.
    int restored = 0;
    for (const auto& k : keys::first_run)
      if (!prefs.has(k.key)) {
        prefs.set(k.key, k.value);
        ++restored;
      }
    if (restored == 0) return;
    log().line("prefs: " + std::to_string(restored) + " stored values were missing and took their first-run values");
    prefs.save();
    return;
  }
  for (const auto& k : keys::first_run) prefs.set(k.key, k.value);
  prefs.save();
}

namespace {
// A launch after the level-complete panel paid, before the next-level button: the level goes on
// as the button would have taken it, so the paid level is not played (and paid) again.
void skip_paid_level(eng::PrefStore& prefs, eng::Log& log) {
  if (!LevelPayQueue::paid_before_launch(prefs.has(keys::lev_paid), read_stored(prefs, keys::lev_paid),
                                         read_stored(prefs, keys::lev)))
    return;
  const int32_t paid = read_stored(prefs, keys::lev);
  prefs.set(keys::lev, GUI_Manager::level_after(paid));
  prefs.save();
  log.line("level " + std::to_string(paid) + " was paid before the game closed; level " +
           std::to_string(read_stored(prefs, keys::lev)) + " is next");
}
}  // namespace

void GUI_Manager::Update_Home_page() {
  audio_Manager = {object_id()};
  ads_Manager = {object_id()};
  prepare_Game_data();
  skip_paid_level(scene().prefs(), log());
  Check_Lev_for_unlocked_power();
  Update_Display_coins();
  give_pending_wheel_prize();
  Show_LANG();
  set_active(P_home, true);
  set_active(P_Settings, false);
  set_active(P_wheel, false);
  set_active(P_store, false);
  Upate_Settings();
  PLayer_lev = read_stored(scene().prefs(), keys::lev);
  if (Audio_Manager* a = audio()) a->start_MBG_home();
  if (PLayer_lev == kRateLevel)
    if (ratebox* rate = scene().component<ratebox>(object_id())) rate->show_rate_box();
}

void GUI_Manager::Start_Game() {
  // A level whose record has not arrived is not started: Play waits a moment for it (the page
  // fetches it just after its first frame), then the home screen stays and says why (the page
  // offline past what it keeps), rather than showing an empty board.
  if (read_Data* data = level_data(); data && !data->level_arrived(PLayer_lev)) {
    if (level_waits_left_ > 0) return;
    level_waits_left_ = kLevelWaitTries;
    invoke("wait_for_level", kLevelWaitSeconds);
    return;
  }
  level_waits_left_ = 0;
  Check_Lev_for_unlocked_power();
  set_active(P_Settings, false);
  set_active(P_wheel, false);
  set_active(P_store, false);
  set_active(P_home, false);
  build_player_level();
  if (Audio_Manager* a = audio()) {
    a->Start_Game();
    a->start_MBG_game_play();
  }
  if (Ads_Manager* ads = ads_Manager.get(scene())) ads->Hide_banner();
}

void GUI_Manager::wait_for_level() {
  if (level_waits_left_ <= 0) return;
  read_Data* data = level_data();
  if (!data || data->level_arrived(PLayer_lev)) {
    level_waits_left_ = 0;
    // Still on the home screen (the player may have gone elsewhere meanwhile).
    if (eng::GameObject* home = scene().get(P_home); home && home->active_self()) Start_Game();
    return;
  }
  if (--level_waits_left_ > 0) {
    invoke("wait_for_level", kLevelWaitSeconds);
    return;
  }
  show_info(kInfoLevelNotHere);
}

int32_t GUI_Manager::level_after(int32_t lev) { return LevelPayQueue::level_after(lev); }

void GUI_Manager::Next_Lev() {
  eng::PrefStore& prefs = scene().prefs();
  if (read_Data* data = level_data()) data->pay_due_levels();
  prefs.set(keys::lev, level_after(read_stored(prefs, keys::lev)));
  PLayer_lev = read_stored(prefs, keys::lev);
  if (read_Data* data = level_data(); data && !data->level_arrived(PLayer_lev)) {
    prefs.save();
    Home_page();
    Start_Game();  // waits a moment for the record, else says why
    return;
  }
  Check_Lev_for_unlocked_power();
  build_player_level();
  prefs.save();
  if (Audio_Manager* a = audio()) {
    a->Start_Game();
    a->start_MBG_game_play();
  }
  if (Ads_Manager* ads = ads_Manager.get(scene())) {
    ads->showInterstitial();
    ads->Hide_banner();
  }
}

void GUI_Manager::Home_page() {
  // The board goes with the power flights still over it, and a tap-blocking panel still waiting
  // for its delayed lowering goes too. What was found and revealed on it stays kept, as a kill
  // would leave it (each change saved it), so Play or the daily button goes on with it.
  if (read_Data* data = level_data()) {
    data->clear_old_cells();
    // A level ended on the level-complete panel is paid now and left behind: Play builds the
    // next one, as a relaunch after the pay does.
    data->pay_due_levels();
    skip_paid_level(scene().prefs(), log());
    PLayer_lev = read_stored(scene().prefs(), keys::lev);
    set_active(data->Lev_panel, false);
  }
  stop_tap_panel();
  board_calls_.next_epoch();
  set_active(P_Settings, false);
  set_active(P_wheel, false);
  set_active(P_store, false);
  set_active(P_home, true);
  if (auto* daily = object().get<daily_puzzle>()) daily->show_daily();  // the day may have turned
  if (Audio_Manager* a = audio()) {
    a->Play_btn_clicked();
    a->start_MBG_home();
  }
}

// The objects and components below are wired by the scene builder and live as long as the
// scene: a missing one is a wiring mistake, logged with its file and line.
Audio_Manager* GUI_Manager::audio() const {
  Audio_Manager* a = audio_Manager.get(scene());
  ENG_CHECK_RET(a, nullptr);
  return a;
}

read_Data* GUI_Manager::level_data() const {
  read_Data* data = scene().component<read_Data>(Game_PLAY);
  ENG_CHECK_RET(data, nullptr);
  return data;
}

void GUI_Manager::set_active(eng::ObjectId o, bool on) const {
  eng::GameObject* g = scene().get(o);
  ENG_CHECK(g);
  g->set_active(on);
}

int32_t GUI_Manager::level_in_list(int32_t lev, std::size_t records) {
  if (records == 0 || lev < 1) return lev;
  return static_cast<int32_t>((static_cast<int64_t>(lev) - 1) % static_cast<int64_t>(records)) + 1;
}

void GUI_Manager::build_player_level() {
  read_Data* data = level_data();
  if (!data) return;
  data->get_level_data(PLayer_lev);
  // Past the list's last level play goes round again from its first: the label shows the level
  // of the list being played, and the first of a new round says that every level is done.
  const std::size_t records = data->list_levels.size();
  const int32_t shown = level_in_list(PLayer_lev, records);
  eng::Text* t = lev_Display.get(scene());
  ENG_CHECK(t);
  t->set_text(level_label(shown));
  const eng::GameObject* message = scene().get(info);
  if (shown == 1 && PLayer_lev > 1 && !(message && message->active_self())) {  // an unlock message comes first
    log().line("level " + std::to_string(PLayer_lev) + ": every level of the list is done; playing it again from level 1");
    show_info(kInfoAllLevelsDone);
  }
}

void GUI_Manager::show_look(eng::ObjectId button, bool first) const {
  eng::GameObject* b = scene().get(button);
  ENG_CHECK(b && b->child_count() >= 2);
  b->child_object(0)->set_active(first);
  b->child_object(1)->set_active(!first);
}

eng::OpTable GUI_Manager::ops() const {
  static const eng::OpEntry table[] = {
      eng::op<&GUI_Manager::Start_Game>("Start_Game"),
      eng::op<&GUI_Manager::wait_for_level>("wait_for_level"),
      eng::op<&GUI_Manager::Next_Lev>("Next_Lev"),
      eng::op<&GUI_Manager::Home_page>("Home_page"),
      eng::op<&GUI_Manager::Update_Home_page>("Update_Home_page"),
      eng::op<&GUI_Manager::prepare_Game_data>("prepare_Game_data"),
      eng::op<&GUI_Manager::Upate_Settings>("Upate_Settings"),
      eng::op<&GUI_Manager::btn_Music_clicked>("btn_Music_clicked"),
      eng::op<&GUI_Manager::btn_Sounds_clicked>("btn_Sounds_clicked"),
      eng::op<&GUI_Manager::toggle_setting>("toggle_setting"),
      eng::op<&GUI_Manager::music_stored>("music_stored"),
      eng::op<&GUI_Manager::sounds_stored>("sounds_stored"),
      eng::op<&GUI_Manager::lang_stored>("lang_stored"),
      eng::op<&GUI_Manager::Show_LANG>("Show_LANG"),
      eng::op<&GUI_Manager::btn_lang_clicked>("btn_lang_clicked"),
      eng::op<&GUI_Manager::Show_P_lang>("Show_P_lang"),
      eng::op<&GUI_Manager::Show_P_Settings>("Show_P_Settings"),
      eng::op<&GUI_Manager::Show_P_store>("Show_P_store"),
      eng::op<&GUI_Manager::Show_P_wheel>("Show_P_wheel"),
      eng::op<&GUI_Manager::show_info>("show_info"),
      eng::op<&GUI_Manager::hide_info>("hide_info"),
      eng::op<&GUI_Manager::run_tap_panel>("run_tap_panel"),
      eng::op<&GUI_Manager::lower_tap_panel_when_due>("stop_tap_panel"),
      eng::op<&GUI_Manager::add_coins>("add_coins"),
      eng::op<&GUI_Manager::add_coins_from_store>("add_coins_from_store"),
      eng::op<&GUI_Manager::SUB_coins>("SUB_coins"),
      eng::op<&GUI_Manager::Update_Display_coins>("Update_Display_coins"),
      eng::op<&GUI_Manager::Check_Lev_for_unlocked_power>("Check_Lev_for_unlocked_power"),
      eng::op<&GUI_Manager::buy_power_from_wheel>("buy_power_from_wheel"),
      eng::op<&GUI_Manager::spin_wheel>("spin_wheel"),
      eng::op<&GUI_Manager::Use_by_index_power>("Use_by_index_power"),
      eng::op<&GUI_Manager::Call_power_function>("Call_power_function"),
      eng::op<&GUI_Manager::close_power_box>("close_power_box"),
      eng::op<&GUI_Manager::buy_power_with_coins>("buy_power_with_coins"),
      eng::op<&GUI_Manager::show_box_Ads>("show_box_Ads"),
      eng::op<&GUI_Manager::hide_box_Ads>("hide_box_Ads"),
      eng::op<&GUI_Manager::put_back_waiting_fire>("put_back_waiting_fire"),
  };
  return table;
}

}  // namespace game
