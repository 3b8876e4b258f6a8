#include "bonus/daily_puzzle.h"

#include <algorithm>
#include <string>

#include "board/auto_levels.h"
#include "board/read_data.h"
#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "platform/core/saturate.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "services/ads_manager.h"
#include "sound/audio_manager.h"

namespace game {

namespace {
constexpr int32_t kDayBits = 32;  // days a "daily_done_" key marks

std::string done_key(int32_t day) {
  const int32_t k = day >= 0 ? day / kDayBits : -((-(day + 1)) / kDayBits) - 1;  // rounded down
  return keys::daily_done_prefix + std::to_string(k);
}
uint32_t done_bit(int32_t day) {
  const int32_t j = ((day % kDayBits) + kDayBits) % kDayBits;
  return 1u << j;
}
}  // namespace

bool daily_puzzle::done_on(int32_t day) const {
  // The latest day finished is done as well (a store kept before the days were marked).
  return (day != 0 && day == read_stored(scene().prefs(), keys::daily_last)) || done_on_mark(day);
}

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

const LevelList& daily_puzzle::list_of_language(const char** name) const {
  static const LevelList none;
  const auto lang = board::language_from_stored(read_stored(scene().prefs(), keys::lang));
  if (name) *name = board::language_row(lang.value_or(board::Language::English)).code.data();
  if (!lang) return none;
  if (const auto* lists = scene().component<Auto_levels>(Game_PLAY)) lists->need(*lang);
  return this->*kDailyLists[static_cast<std::size_t>(*lang)];
}

bool daily_puzzle::done_today() const { return done_on(eng::days_from_civil(today())); }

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
  if (list.empty() || !gui || !data) {
    log().line(std::string("daily puzzle: no daily list for ") + name);
    if (auto* audio = s.component<Audio_Manager>(object_id())) audio->Play_note();
    return;
  }
  const eng::CivilDate day = today();
  const int32_t record = record_of_day(eng::days_from_civil(day), static_cast<int32_t>(list.size()));
  if (!list.has(static_cast<std::size_t>(record))) {
    // The page's daily list on its way just after the first frame: the puzzle waits a moment for
    // it as Play waits for its level, then says it has not come (the page offline before it came).
    if (daily_waits_left_ > 0) return;
    daily_waits_left_ = GUI_Manager::kLevelWaitTries;
    invoke("wait_for_daily", GUI_Manager::kLevelWaitSeconds);
    return;
  }
  daily_waits_left_ = 0;
  playing_day_ = eng::days_from_civil(day);
  log().line("daily puzzle " + eng::format_date(day) + ": record " + std::to_string(record + 1));
  for (eng::ObjectId panel : {gui->P_Settings, gui->P_wheel, gui->P_store, gui->P_home})
    if (eng::GameObject* o = s.get(panel)) o->set_active(false);
  if (eng::Text* t = gui->lev_Display.get(s)) t->set_text(level_label);
  data->get_daily_level(list, name, record, playing_day_);
  if (auto* audio = s.component<Audio_Manager>(object_id())) {
    audio->Start_Game();
    audio->start_MBG_game_play();
  }
  if (auto* ads = s.component<Ads_Manager>(object_id())) ads->Hide_banner();
}

void daily_puzzle::wait_for_daily() {
  if (daily_waits_left_ <= 0) return;
  const LevelList& list = list_of_language();
  const eng::CivilDate day = today();
  const int32_t record = record_of_day(eng::days_from_civil(day), static_cast<int32_t>(list.size()));
  auto* gui = scene().component<GUI_Manager>(object_id());
  if (list.has(static_cast<std::size_t>(record)) || !gui) {
    daily_waits_left_ = 0;
    // Still on the home screen (the player may have gone elsewhere meanwhile).
    if (eng::GameObject* home = gui ? scene().get(gui->P_home) : nullptr; home && home->active_self()) Start_Daily();
    return;
  }
  if (--daily_waits_left_ > 0) {
    invoke("wait_for_daily", GUI_Manager::kLevelWaitSeconds);
    return;
  }
  log().line("daily puzzle " + eng::format_date(day) + ": the daily list has not arrived yet");
  gui->show_info(GUI_Manager::kInfoLevelNotHere);
}

void daily_puzzle::finish_daily() {
  eng::Scene& s = scene();
  eng::PrefStore& prefs = s.prefs();
  // The puzzle counts for the day it is of, whatever the date has become since it was begun.
  const int32_t day = playing_day_ != 0 ? playing_day_ : eng::days_from_civil(today());
  const eng::CivilDate date = eng::civil_from_days(day);
  if (!done_on(day)) {
    const int32_t last = read_stored(prefs, keys::daily_last);
    int32_t streak = read_stored(prefs, keys::daily_streak);
    // A day later than the last one finished moves the streak on; an earlier day left open
    // (the date set back) pays too but leaves the streak as it is.
    if (last == 0 || day > last) {
      streak = last != 0 && day == last + 1 ? std::min(eng::saturating_add(streak, 1), stored::kMaxStreak) : 1;
      prefs.set(keys::daily_last, day);
      prefs.set(keys::daily_streak, streak);
    }
    prefs.set(keys::daily_pending, 1);
    const auto marks = static_cast<uint32_t>(read_stored(prefs, done_key(day)));
    prefs.set(done_key(day), static_cast<int32_t>(marks | done_bit(day)));
    prefs.save();
    log().line("daily puzzle " + eng::format_date(date) + " done: streak " + std::to_string(streak));
    invoke("pay_daily_reward", kRewardAfter);
  } else {
    log().line("daily puzzle " + eng::format_date(date) + " done again: no reward");
  }
  playing_day_ = 0;
  if (auto* gui = s.component<GUI_Manager>(object_id())) gui->Home_page();
  if (auto* audio = s.component<Audio_Manager>(object_id())) audio->win_Game();  // over the home's click
  show_daily();
}

void daily_puzzle::pay_daily_reward() {
  eng::PrefStore& prefs = scene().prefs();
  // The stored value itself, not its reading: a stray value (which reads as none) is cleared.
  const int32_t pending = prefs.get(keys::daily_pending);
  if (pending == 0) return;
  auto* gui = scene().component<GUI_Manager>(object_id());
  if (!gui) return;
  prefs.set(keys::daily_pending, 0);
  // Only the finish of a real day leaves a reward: its day is stored and marked done in the
  // finish's save. Any other value (an edited store) is dropped.
  const int32_t last = read_stored(prefs, keys::daily_last);
  if (pending != 1 || last == 0 || !done_on_mark(last)) {
    log().line("daily puzzle: a pending reward (" + std::to_string(pending) + ") without a finished day (" +
               std::to_string(prefs.get(keys::daily_last)) + ") is dropped");
    prefs.save();
    return;
  }
  log().line("daily puzzle reward: " + std::to_string(kReward) + " coins");
  gui->add_coins(kReward);  // its save clears the pending mark with the coins
  gui->Update_Display_coins();
}

bool daily_puzzle::done_on_mark(int32_t day) const {
  return (static_cast<uint32_t>(read_stored(scene().prefs(), done_key(day))) & done_bit(day)) != 0;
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
      eng::op<&daily_puzzle::wait_for_daily>("wait_for_daily"),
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
