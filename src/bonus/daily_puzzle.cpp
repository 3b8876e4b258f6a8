/*
 * Start_Daily turns today's date into a line of the language's list and has read_Data build that
 * level; finish_daily records the day when the level ends and schedules pay_daily_reward. Three
 * stored values link these calls across launches: the last rewarded day, the streak and the
 * pending mark. Days are compared as whole day numbers, with 0 as the last day meaning that none
 * was rewarded yet. The wallet, the sounds and the ads are looked up on this component's own
 * object.
 */
#include "bonus/daily_puzzle.h"

#include "board/read_data.h"
#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "services/ads_manager.h"
#include "sound/audio_manager.h"

namespace game {

void daily_puzzle::start() {
  pay_daily_reward();  // left pending by a kill between the finish and the reward
  show_daily();
}

eng::CivilDate daily_puzzle::today() const {
  if (clock) return clock->today();
  return eng::Calendar().today();
}

int32_t daily_puzzle::record_of_day(int32_t day, int32_t n) {
  if (n <= 0) return -1;
  const int64_t since = static_cast<int64_t>(day) - eng::days_from_civil(kFirstDay);
  return static_cast<int32_t>(((since % n) + n) % n);  // a day before the first cycles back too
}

// The result refers to a member or to the static empty list, so it stays valid after the return.
// The name is "en" for a language that is neither 1 nor 2 as well, though its list is empty.
const LevelList& daily_puzzle::list_of_language(const char** name) const {
  static const LevelList none;
  const int32_t lang = read_stored(scene().prefs(), keys::lang);
  if (name) *name = lang == 2 ? "tr" : "en";
  if (lang == 2) return daily_tr;
  if (lang == 1) return daily_en;
  return none;
}

bool daily_puzzle::done_today() const {
  const int32_t last = read_stored(scene().prefs(), keys::daily_last);
  return last != 0 && eng::days_from_civil(today()) <= last;
}

// With 100 as the last rewarded day and a streak of 4, days 100 and 101 show 4 and day 102 shows
// 0. The stored streak is left alone here; the next finish_daily starts it again at 1.
int32_t daily_puzzle::streak_today() const {
  const eng::PrefStore& prefs = scene().prefs();
  const int32_t last = read_stored(prefs, keys::daily_last);
  if (last == 0) return 0;
  return eng::days_from_civil(today()) <= last + 1 ? read_stored(prefs, keys::daily_streak) : 0;
}

void daily_puzzle::Start_Daily() {
  eng::Scene& s = scene();
  const char* name = "en";
  const LevelList& list = list_of_language(&name);
  auto* gui = s.component<GUI_Manager>(object_id());
  auto* data = s.component<read_Data>(Game_PLAY);
  // Tested before any panel is hidden, so a failed start leaves the home screen as it was and
  // plays a note.
  if (list.empty() || !gui || !data) {
    log().line(std::string("daily puzzle: no daily list for ") + name);
    if (auto* audio = s.component<Audio_Manager>(object_id())) audio->Play_note();
    return;
  }
  const eng::CivilDate day = today();
  const int32_t record = record_of_day(eng::days_from_civil(day), static_cast<int32_t>(list.size()));
  log().line("daily puzzle " + eng::format_date(day) + ": record " + std::to_string(record + 1));
  for (eng::ObjectId panel : {gui->P_Settings, gui->P_wheel, gui->P_store, gui->P_home})
    if (eng::GameObject* o = s.get(panel)) o->set_active(false);
  if (eng::Text* t = gui->lev_Display.get(s)) t->set_text(level_label);
  data->get_daily_level(list, name, record);
  if (auto* audio = s.component<Audio_Manager>(object_id())) {
    audio->Start_Game();
    audio->start_MBG_game_play();
  }
  if (auto* ads = s.component<Ads_Manager>(object_id())) ads->Hide_banner();
}

void daily_puzzle::finish_daily() {
  eng::Scene& s = scene();
  eng::PrefStore& prefs = s.prefs();
  const int32_t day = eng::days_from_civil(today());
  const int32_t last = read_stored(prefs, keys::daily_last);
  // With day 100 rewarded last and a streak of 4, finishing on day 101 stores 5, finishing on day
  // 103 stores 1, and finishing on day 100 or earlier stores nothing.
  if (last == 0 || day > last) {
    const int32_t streak = last != 0 && day == last + 1 ? read_stored(prefs, keys::daily_streak) + 1 : 1;
    prefs.set(keys::daily_last, day);
    prefs.set(keys::daily_streak, streak);
    prefs.set(keys::daily_pending, 1);
    prefs.save();
    log().line("daily puzzle " + eng::format_date(today()) + " done: streak " + std::to_string(streak));
    // The name must stay equal to the entry in ops().
    invoke("pay_daily_reward", kRewardAfter);
  } else {
    log().line("daily puzzle " + eng::format_date(today()) + " done again: no reward (last rewarded " +
               eng::format_date(eng::civil_from_days(last)) + ")");
  }
  if (auto* gui = s.component<GUI_Manager>(object_id())) gui->Home_page();
  if (auto* audio = s.component<Audio_Manager>(object_id())) audio->win_Game();  // over the home's click
  // Runs after the day is stored, so the mark goes out and the new streak shows.
  show_daily();
}

void daily_puzzle::pay_daily_reward() {
  eng::PrefStore& prefs = scene().prefs();
  // Makes repeated calls harmless: the delayed call and the one at start-up can both run, and the
  // second finds the mark at 0.
  if (read_stored(prefs, keys::daily_pending) != 1) return;
  auto* gui = scene().component<GUI_Manager>(object_id());
  // Leaves before the mark is cleared, so without a wallet the reward stays pending for a later
  // call.
  if (!gui) return;
  prefs.set(keys::daily_pending, 0);
  log().line("daily puzzle reward: " + std::to_string(kReward) + " coins");
  gui->add_coins(kReward);  // its save clears the pending mark with the coins
  gui->Update_Display_coins();
}

void daily_puzzle::show_daily() {
  eng::Scene& s = scene();
  const bool available = !list_of_language().empty();
  if (eng::Text* t = daily_caption.get(s)) t->set_text(available ? caption_ready : caption_unavailable);
  if (eng::Text* t = streak_display.get(s)) t->set_text(streak_prefix + std::to_string(streak_today()));
  if (eng::GameObject* mark = s.get(streak_mark)) mark->set_active(available && !done_today());
}

eng::OpTable daily_puzzle::ops() const {
  static const eng::OpEntry t[] = {
      eng::op<&daily_puzzle::Start_Daily>("Start_Daily"),
      eng::op<&daily_puzzle::pay_daily_reward>("pay_daily_reward"),
      eng::op<&daily_puzzle::show_daily>("show_daily"),
  };
  return t;
}

void daily_puzzle::remap_refs(const eng::RefRemap& remap) {
  for (eng::ObjectId* id : {&Game_PLAY, &btn_daily, &streak_mark, &daily_caption.id, &streak_display.id})
    *id = remap(*id);
}

}  // namespace game
