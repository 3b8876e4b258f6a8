// read_Data's word check and level end: finding a spelled word among the remaining words,
// striking a found word and its cells, the end test, the level end with its coins, and the
// rocket's reveal of one whole word.
#include <algorithm>
#include <string>
#include <vector>

#include "board/animation_cell.h"
#include "board/board_words.h"
#include "board/lev_word.h"
#include "board/read_data.h"
#include "bonus/daily_puzzle.h"
#include "economy/coins_count.h"
#include "economy/live_object.h"
#include "economy/rocket_animation.h"
#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "sound/audio_manager.h"

namespace game {

namespace {
constexpr float kCoinsAfter = 2.0f;         // seconds from the level end to the payment
constexpr float kCountWait = 0.01f;         // seconds between two steps of the panel's count
constexpr float kRocketLead = 0.5f;         // seconds from the launch to the first cell
constexpr float kRocketEndTest = 2.0f;      // seconds from the last cell's strike to the end test
constexpr float kRocketEdge = 5.0f;         // world units: the rocket crosses from -5 to 5
}  // namespace

std::optional<std::vector<std::string>> read_Data::check_exist_word(std::string str) {
  index = board_words::find_word(word_list, str);
  if (index == -1 || static_cast<std::size_t>(index) >= word_list_pos.size()) return std::nullopt;
  return board::split_plain(word_list_pos[index], static_cast<char>(posSeperator));
}

void read_Data::clean_word_list(std::string str) {
  log().line("clean_word_list    " + str);
  board_words::strike_word(word_list, word_list_pos, lettter_cell_pos, str, static_cast<char>(posSeperator));
  eng::Text* counter = word_Display.get(scene());
  ENG_CHECK(counter);
  counter->set_text("word:" + std::to_string(n_word_Lev - static_cast<int32_t>(word_list.size())) + "/" +
                std::to_string(n_word_Lev));
  save_progress();  // the found word is kept with the progress
}

void read_Data::Check_Letter_list() {
  if (!board_words::all_revealed(lettter_cell_pos)) return;
  log().line("game_end ");
  END_Level();
}

void read_Data::END_Level() {
  if (playing_daily_) {
    // The daily puzzle ends in its own way: its reward, and back to the home screen. Its kept
    // record goes in the save of the finish.
    forget_progress(true);
    clear_old_cells();
    if (auto* daily = scene().component<daily_puzzle>(GUI_Manager)) daily->finish_daily();
    return;
  }
  // The pay is fixed now: by the time it is paid the player may have built the next level. It
  // is for the words found: a board whose last cells powers revealed pays nothing for the words
  // never spelled.
  const auto* gui = scene().component<game::GUI_Manager>(GUI_Manager);
  pays_.level_ended(words_found(), gui ? gui->PLayer_lev : 0);
  clear_old_cells();
  eng::GameObject* panel = scene().get(Lev_panel);
  ENG_CHECK(panel);
  panel->set_active(true);
  if (Audio_Manager* audio = audio_Manager.get(scene())) audio->win_Game();  // silent without sound
  invoke("_coins_animation", kCoinsAfter);
}

void read_Data::_coins_animation() {
  // The delayed calls come due in the order of their pays; those settled early are the oldest.
  if (pays_.payment_due()) pay_oldest_due();
}

void read_Data::pay_due_levels() {
  while (const std::optional<LevelPayQueue::LevelPay> pay = pays_.settle_oldest()) pay_level(*pay);
}

void read_Data::pay_oldest_due() {
  // Each level end queued its pay before scheduling this call, and the calls come due in the
  // same order, so the oldest pay is this call's.
  const std::optional<LevelPayQueue::LevelPay> pay = pays_.take_oldest();
  if (!pay) {
    log().line("_coins_animation: no level end waits for its coins");
    return;
  }
  pay_level(*pay);
}

void read_Data::pay_level(const LevelPayQueue::LevelPay& pay) {
  eng::Scene& s = scene();
  const int32_t coins = pay.coins;
  auto* gui = s.component<game::GUI_Manager>(GUI_Manager);
  eng::Text* reward = Lev_end_coins.get(s);
  coins_count* counter = reward ? reward->object().get<coins_count>() : nullptr;
  ENG_CHECK(gui && counter);
  // The pay and the mark that it was paid go into one save (add_coins saves): a launch that
  // finds the mark starts the next level instead of paying this one again. The level's kept
  // record goes with it.
  s.prefs().set(keys::lev_paid, pay.level);
  if (read_stored(s.prefs(), keys::play_lev) == pay.level) forget_progress();
  gui->add_coins(coins);
  gui->Update_Display_coins();
  counter->Start_count = 0;
  counter->count_add_val = coins;
  counter->count = 0;
  counter->count_max = coins;
  counter->start_routine(counter->Count_UP(kCountWait));
}

void read_Data::Set_rotate(std::string pos1, std::string pos2) {
  std::vector<std::string> a = board::split_plain(pos1, '_');
  std::vector<std::string> b = board::split_plain(pos2, '_');
  if (a.size() < 2 || b.size() < 2) return;
  if (a[0] == b[0])
    angle_rocket = 0;  // one column: a down word (a one-cell word counts as one)
  else if (a[1] == b[1])
    angle_rocket = 90;  // one row: an across word
}

namespace {

// A rocket's run over the cells of one word. The cells are taken by handle at the launch: a cell
// that is gone later was removed with the board (the level ended meanwhile), and then the run
// stops and touches nothing more.
struct CellRun {
  std::vector<std::string> names;  // "" then the word's cell names
  std::vector<eng::ObjectId> cells;
  float wait = 0;     // seconds between two cells
  std::size_t i = 1;  // the next cell to reveal
  int stage = 0;      // 0 launch, 1 reveal, 2 end test
  eng::ObjectId rocket;

  bool board_gone(eng::Scene& s) const {
    for (eng::ObjectId c : cells)
      if (c && !live_object(s, c)) return true;
    return false;
  }
  eng::Wait stop(eng::Scene& s) const {
    if (rocket) s.remove(rocket);
    return eng::Wait::done();
  }
};

// Finds the word's cells and sends the rocket across them, from edge to edge along the word.
eng::Wait launch_rocket(read_Data& d, CellRun& r) {
  eng::Scene& s = d.scene();
  if (r.names.size() < 2) {
    d.log().line("run_cell_animation: no cells");
    return eng::Wait::done();
  }
  const std::size_t n = r.names.size() - 1;
  r.cells.assign(r.names.size(), eng::ObjectId{});
  for (std::size_t k = 1; k <= n; ++k) r.cells[k] = s.find(r.names[k]);
  if (eng::GameObject* first = s.get(r.cells[1])) d.p1 = first->position();
  if (eng::GameObject* last = s.get(r.cells[n])) d.p2 = last->position();
  d.Set_rotate(r.names[1], r.names[n]);
  if (d.angle_rocket == 0) {
    d.p2.y = -kRocketEdge;
    d.p1.y = kRocketEdge;
  } else if (d.angle_rocket == 90) {
    d.p2.x = kRocketEdge;
    d.p1.x = -kRocketEdge;
  }
  if (s.get(d.Rocket_pref)) {
    r.rocket = s.instantiate(d.Rocket_pref, d._3hint_parent, d.object().position(), eng::Quat::identity());
    if (eng::GameObject* rocket = s.get(r.rocket)) {
      rocket->set_position(d.p1);
      rocket->set_euler({0, 0, d.angle_rocket});
      if (auto* flight = rocket->get<rocket_animation>()) {
        flight->traget_pos = d.p2;
        flight->ismove = true;
        for (eng::ObjectId c : r.cells)
          if (c) flight->word_cell = c;
      }
    }
  }
  r.stage = 1;
  return eng::Wait::for_seconds(kRocketLead);
}

// Reveals the next cell and spins it; after the last one, takes the word off the list.
eng::Wait reveal_next_cell(read_Data& d, CellRun& r) {
  eng::Scene& s = d.scene();
  if (r.board_gone(s)) return r.stop(s);
  if (r.i < r.names.size()) {
    board_words::strike_cell(d.lettter_cell_pos, r.names[r.i]);
    if (eng::GameObject* cell = live_object(s, r.cells[r.i]))
      if (auto* spin = cell->get<animation_cell>()) spin->start_rotate_cell();
    ++r.i;
    return eng::Wait::for_seconds(r.wait);
  }
  // A fire flight can end the level from one of the reveals above.
  if (r.board_gone(s)) return r.stop(s);
  d.clean_word_list(d.rocket_word);
  r.stage = 2;
  return eng::Wait::for_seconds(kRocketEndTest);
}

}  // namespace

eng::RoutineFn read_Data::run_cell_animation(std::vector<std::string> lettter_pos, float waitTime) {
  auto run = std::make_shared<CellRun>();
  run->names = std::move(lettter_pos);
  run->wait = waitTime;
  return [this, run]() -> eng::Wait {
    if (run->stage == 0) return launch_rocket(*this, *run);
    if (run->stage == 1) return reveal_next_cell(*this, *run);
    if (run->board_gone(scene())) return eng::Wait::done();
    Check_Letter_list();
    return eng::Wait::done();
  };
}

}  // namespace game
