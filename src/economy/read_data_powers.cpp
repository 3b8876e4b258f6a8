// read_Data's power effects: the draws of hidden cells, and the dice, fire, rocket and hint,
// each deciding what it reveals and setting its flight going. A drawn cell leaves
// lettter_cell_pos at the draw, so no later draw can take it again while its flight is on.
#include <algorithm>
#include <vector>

#include "board/board_words.h"
#include "board/lev_word.h"
#include "board/read_data.h"
#include "economy/fire_animation.h"
#include "economy/hint_animation.h"
#include "economy/live_object.h"
#include "economy/throwing_dice.h"
#include "entry/controle_manager.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace game {

namespace {
constexpr float kRocketCellWait = 0.16f;  // seconds between two cells of the rocket's word

}  // namespace

std::vector<eng::ObjectId> read_Data::get_random_cell_(int32_t n) {
  std::vector<eng::ObjectId> out;
  if (n <= 0 || !has_hidden_cell()) return out;
  eng::Scene& s = scene();
  for (const std::string& name : board_words::draw_hidden_cells(lettter_cell_pos, n, s.random()))
    out.push_back(s.find(name));
  return out;
}

std::optional<std::vector<eng::ObjectId>> read_Data::get_random_cell_2(int32_t n) {
  if (lettter_cell_pos.size() < read_Data::kDiceNeeds) return std::nullopt;
  return get_random_cell_(n);
}

void read_Data::active_dices() {
  auto cells = get_random_cell_2(3);
  if (!cells) return;
  auto* dice = scene().component<throwing_dice>(make_power_group(_3Dices, _3Dices_parent, _3Dices_pos));
  ENG_CHECK_RET(dice != nullptr, );
  for (std::size_t i = 0; i < dice->target_dices.size() && i < cells->size(); ++i) dice->target_dices[i] = (*cells)[i];
  dice->start_routine(dice->start_rotate_random_rock_(power_flight::kStepWait));
  keep_progress();  // the drawn cells go into the save of the use
}

void read_Data::active_fire() {
  auto* fire = scene().component<Fire_animation>(make_power_group(_3fire, _3fire_parent, _3fire_pos));
  ENG_CHECK_RET(fire != nullptr, );
  fire->object().set_name("fire_");
  fire->start_routine(fire->start_rotate_random_rock_(power_flight::kStepWait));
}

bool read_Data::word_accepted(const std::string& word) const {
  const eng::Scene& s = scene();
  const auto* cm = s.component<controle_manager>(s.find("Game_Manager"));
  return cm && cm->revealing(word);
}

bool read_Data::word_open(std::size_t i) const {
  return i < word_list.size() && i < word_list_pos.size() && !word_accepted(word_list[i]);
}

int32_t read_Data::open_word_count() const {
  int32_t n = 0;
  for (std::size_t i = 0; i < word_list.size(); ++i) n += word_open(i) ? 1 : 0;
  return n;
}

void read_Data::active_rocket() {
  rocket_word.clear();
  // A word accepted a moment ago is still listed until its reset strikes it: it is not offered,
  // or the player would pay a rocket for a word already found.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < word_list.size(); ++i)
    if (word_open(i)) open.push_back(i);
  if (open.empty()) {
    log().line("active_rocket: no word left to reveal");
    return;
  }
  const std::size_t a = open[static_cast<std::size_t>(scene().random().range(0, static_cast<int32_t>(open.size())))];
  rocket_word = word_list[a];
  rocket_took(rocket_word);
  keep_progress();  // the word goes into the save of the use
  start_routine(run_cell_animation(board::split_plain(word_list_pos[a], static_cast<char>(posSeperator)), kRocketCellWait));
}

void read_Data::active_hint() {
  if (!has_hidden_cell()) {
    log().line("active_hint: no hidden cell left");
    return;
  }
  auto* hint = scene().component<hint_animation>(make_power_group(_3hint, _3hint_parent, _3hint_pos));
  ENG_CHECK_RET(hint != nullptr, );
  hint->object().set_name("hint_");
  eng::ObjectId cell = get_random_cell_(1).front();
  const eng::GameObject* c = scene().get(cell);
  log().line(c ? c->name() : std::string("(no cell)"));
  hint->start_rotate_random_rock(cell);
  keep_progress();  // the drawn cell goes into the save of the use
}

eng::ObjectId read_Data::make_power_group(eng::ObjectId group, eng::ObjectId parent, eng::ObjectId place) {
  eng::Scene& s = scene();
  const eng::GameObject* at = s.get(place);
  ENG_CHECK_RET(at != nullptr, eng::ObjectId{});
  eng::ObjectId copy = s.instantiate(group, parent, at->position(), eng::Quat::identity());
  if (copy) power_flights_.push_back(copy);
  return copy;
}

void read_Data::remove_power_flights() {
  eng::Scene& s = scene();
  for (eng::ObjectId id : power_flights_)
    if (live_object(s, id)) s.remove(id);
  power_flights_.clear();
}

}  // namespace game
