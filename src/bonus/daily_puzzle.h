#pragma once
// The daily puzzle, on "GUI" beside GUI_Manager: one level a calendar day from the daily list of
// the stored language (line 0 on kFirstDay, one line a day, cycling after the last), opened by
// btn_daily on the home screen. It pays kReward once per date, counts the streak of days in a
// row, shows the streak on the home screen with a mark while today's puzzle is not done, and
// returns to the home screen when finished; the stored main level is never touched.
//
// The date comes from the host's calendar (the console's `clock` sets it). A puzzle counts for the
// day it is of, even when it is finished after midnight. Each day pays once: the days finished
// are marked done, and only those (a date once set far ahead leaves the days before it open). A
// puzzle of the day after the latest one finished extends the streak, a later one starts a new
// one, and an earlier one (the date set back) pays without touching the streak.
// Finishing stores the day, its mark, the streak and a pending reward in one save; the reward
// clears the pending mark in the save of its coins, and a launch pays one left pending by a kill.
// The board in play keeps its found words and revealed cells as the main level does
// (board/read_data_progress.cpp), so a kill or the home screen leaves it to go on with.
#include <cstdint>
#include <string>

#include "board/auto_levels.h"
#include "platform/core/calendar.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace game {

class daily_puzzle : public eng::ComponentOf<daily_puzzle> {
 public:
  static constexpr int32_t kReward = 50;            // coins of a daily puzzle, once per date
  static constexpr eng::CivilDate kFirstDay{2026, 1, 1};  // the day of the lists' line 0
  static constexpr float kRewardAfter = 2.0f;       // seconds from the finish to the reward

  // The daily lists (empty: no daily puzzle in that language), in the language table's order.
  LevelList daily_en, daily_tr, daily_de, daily_es, daily_fr;
  static constexpr LevelList daily_puzzle::*kDailyLists[] = {&daily_puzzle::daily_en, &daily_puzzle::daily_tr,
                                                             &daily_puzzle::daily_de, &daily_puzzle::daily_es,
                                                             &daily_puzzle::daily_fr};
  static_assert(std::size(kDailyLists) == board::kLanguageCount, "a language row without its daily list");
  LevelList& daily_of(board::Language lang) { return this->*kDailyLists[static_cast<std::size_t>(lang)]; }
  const eng::Calendar* clock = nullptr;  // the host's calendar, which outlives the scene; null: the device's date
  eng::ObjectId Game_PLAY;               // the object carrying read_Data
  eng::ObjectId btn_daily;               // the home screen's button
  eng::Ref<eng::Text> daily_caption;     // its caption
  eng::Ref<eng::Text> streak_display;    // the streak on the home screen
  eng::ObjectId streak_mark;             // shown while today's puzzle is not done
  // Visible texts (scene): the caption when a puzzle is there and when none is, the words before
  // the streak's number, the level label while the daily puzzle is played.
  std::string caption_ready, caption_unavailable, streak_prefix, level_label;

  /// btn_daily: builds today's puzzle (nothing but a log line when the language has no list).
  void Start_Daily();
  /// While the daily list is on its way (the page fetches it after its first frame): starts the
  /// puzzle once it is here, says it has not come after GUI_Manager::kLevelWaitTries.
  void wait_for_daily();
  /// Called at the daily level's end (its board already cleared): records the puzzle's day and its
  /// pending reward when that day is not done yet, then the home screen.
  void finish_daily();
  /// Pays a pending reward (the delayed call "pay_daily_reward", and at start-up).
  void pay_daily_reward();
  /// Refreshes the button, the streak and the mark for today.
  void show_daily();

  /// Today, as the calendar gives it.
  eng::CivilDate today() const;
  /// The line of the daily list for `day` (days from 1970-01-01), for a list of `n` lines.
  static int32_t record_of_day(int32_t day, int32_t n);
  /// Whether today's puzzle is done (nothing more to earn today).
  bool done_today() const;
  /// Whether the puzzle of `day` (days from 1970-01-01) is done.
  bool done_on(int32_t day) const;
  /// The streak as it stands today: the stored one while today or yesterday was the last day
  /// rewarded (or a date set back), 0 once a day was missed.
  int32_t streak_today() const;
  /// The list of the stored language (empty when none).
  const LevelList& list_of_language(const char** name = nullptr) const;

  void start() override;
  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;

 private:
  /// Whether the finish of `day` marked it done (the mark a pending reward needs).
  bool done_on_mark(int32_t day) const;
  int32_t playing_day_ = 0;  // the day of the puzzle on the board (days from 1970-01-01); 0: none
  int32_t daily_waits_left_ = 0;  // retries left while waiting for the daily list; 0: not waiting
};

}  // namespace game
