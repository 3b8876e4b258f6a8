// read_Data's level build: the record of the stored language's list for a level number, checked
// before the old board goes, then the grid of named cells, the word lists and the counter.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/auto_levels.h"
#include "board/board_words.h"
#include "board/level_check.h"
#include "board/read_data.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "platform/prefs/file_prefs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

namespace {

constexpr float kCellPitch = 110.0f;  // board units between cell centres
const char* const kCellOff = "cell_off";
const char* const kCellOn = "cell_on";

std::string cell_name(int column, int row) { return std::to_string(column) + "_" + std::to_string(row); }

}  // namespace

void read_Data::get_level_data(int32_t index_lev) {
  Check_unlocked_power(index_lev);
  use_list_of_language();
  playing_daily_ = false;
  build_level(index_lev, index_lev);
}

void read_Data::get_daily_level(const LevelList& list, const char* name, int32_t record, int32_t day) {
  lang = read_stored(scene().prefs(), keys::lang);
  list_levels = list;
  list_name_ = name;
  playing_daily_ = true;
  build_level(record + 1, day);
}

void read_Data::build_level(int32_t index_lev, int32_t board) {
  CheckedLevel level;
  const int64_t chosen = choose_sound_record(index_lev, level);
  if (chosen < 0) return;
  built_record_ = static_cast<int32_t>(chosen);

  clear_old_cells();
  size_cell = kCellPitch;
  log().line(list_levels[static_cast<std::size_t>(chosen)]);
  log().line("x:" + level.o_fields[0]);
  log().line("y:" + level.o_fields[1]);
  log().line("word:" + level.o_fields[2]);
  Genrate_Letter_circle(level.o_fields[2]);

  BoardGrid grid = build_grid(level);
  for (const auto& e : level.across) place_word(e, false, grid);
  for (const auto& e : level.down) place_word(e, true, grid);
  collect_hidden_cells();
  finish_board(grid);
  const std::string& record = list_levels[static_cast<std::size_t>(chosen)];
  progress_check_ = static_cast<int32_t>(eng::FilePrefs::checksum(std::string(list_name_) + "\n" + record));
  built_words_ = word_list;
  built_cells_.assign(lettter_cell_pos.begin() + 1, lettter_cell_pos.end());
  // The main level and the daily puzzle each keep their own record.
  progress_level_ = board;
  restore_progress(board);
}

void read_Data::use_list_of_language() {
  lang = read_stored(scene().prefs(), keys::lang);
  const Auto_levels* lists = object().get<Auto_levels>();
  ENG_CHECK(lists);
  if (const auto row = board::language_from_stored(lang)) {
    lists->need(*row);
    list_levels = lists->list_of(*row);
    list_name_ = board::language_row(*row).code.data();
  }
}

namespace {
// The 0-based record level `index_lev` starts from in a list of n records: past the end, play
// goes on from the first record.
int64_t first_record(int32_t index_lev, int64_t n) {
  const int64_t wanted = static_cast<int64_t>(index_lev) - 1;
  return ((wanted % n) + n) % n;
}
}  // namespace

bool read_Data::level_arrived(int32_t index_lev) const {
  const int32_t stored = read_stored(scene().prefs(), keys::lang);
  const Auto_levels* lists = object().get<Auto_levels>();
  const LevelList* list = &list_levels;
  if (const auto row = board::language_from_stored(stored); row && lists) {
    lists->need(*row);
    list = &lists->list_of(*row);
  }
  // An empty list is not waited for: the build says it has nothing.
  if (list->empty()) return true;
  return list->has(static_cast<std::size_t>(first_record(index_lev, static_cast<int64_t>(list->size()))));
}

int64_t read_Data::choose_sound_record(int32_t index_lev, CheckedLevel& level) {
  const auto n = static_cast<int64_t>(list_levels.size());
  if (n == 0) {
    log().line(std::string("Level list ") + list_name_ + " is empty: level " + std::to_string(index_lev) +
               " cannot be built");
    return -1;
  }
  // Past the end of the list play goes on from its first record; the level number keeps growing.
  const int64_t wanted = static_cast<int64_t>(index_lev) - 1;
  const int64_t first = first_record(index_lev, n);
  if (first != wanted) {
    log().line("Level " + std::to_string(index_lev) + " is past the end of the " + list_name_ + " list (" +
               std::to_string(n) + " records): building record " + std::to_string(first + 1));
  }
  // A record is checked whole before the old board is touched; a faulty one is skipped.
  for (int64_t k = 0; k < n; ++k) {
    const int64_t at = (first + k) % n;
    if (!list_levels.has(static_cast<std::size_t>(at))) {
      // A list still arriving in parts: the board is left as it was rather than built from a
      // record other than the one the level stands for.
      log().line(std::string("Level list ") + list_name_ + ", level " + std::to_string(index_lev) + " (record " +
                 std::to_string(at + 1) + ") has not arrived yet; the board is left as it was");
      return -1;
    }
    LevelCheck check = check_level_record(list_levels[static_cast<std::size_t>(at)], level);
    if (check.ok) return at;
    log().line(std::string("Level list ") + list_name_ + ", level " + std::to_string(index_lev) + " (record " +
               std::to_string(at + 1) + "): " + check.error + "; building the next sound record");
  }
  log().line(std::string("Level list ") + list_name_ + " has no record that can be built; the board is left as it was");
  return -1;
}

read_Data::BoardGrid read_Data::build_grid(const CheckedLevel& level) {
  eng::Scene& s = scene();
  BoardGrid grid;
  grid.columns = level.columns;
  grid.rows = level.rows;
  const int C = grid.columns, R = grid.rows;
  if (const auto* img = s.component<eng::Image>(cell)) grid.tile = img->color();
  // A grid cell that no word reaches would be made only to be removed at the end of this frame,
  // unseen; it is not made at all (the record check already knows every cell a word reaches),
  // which keeps a large grid's build quick.
  grid.cells.assign(static_cast<std::size_t>(C) * static_cast<std::size_t>(R), eng::ObjectId{});
  std::vector<bool> reached(grid.cells.size(), false);
  for (const auto* entries : {&level.across, &level.down})
    for (const auto& e : *entries)
      for (std::size_t j = 0; j < e.letters.size(); ++j) {
        const auto [c, r] = letter_cell(e, entries == &level.down, j);
        reached[grid.slot(c, r)] = true;
      }

  // Centred on the panel's origin: an odd count puts the middle cell at 0, an even one the two
  // middle cells at +-s/2.
  const float half = size_cell * 0.5f;
  const float x0 = half * static_cast<float>((C + 1) % 2) - size_cell * static_cast<float>(C / 2);
  const float y0 = half * static_cast<float>((R + 1) % 2) - size_cell * static_cast<float>(R / 2);
  for (int r = 0; r < R; ++r)
    for (int c = 0; c < C; ++c) {
      if (!reached[grid.slot(c, r)]) continue;
      eng::ObjectId id = s.instantiate(cell, parent_cells);
      grid.cells[grid.slot(c, r)] = id;
      eng::GameObject* o = s.get(id);
      ENG_CHECK_RET(o, grid);  // the cell template is missing from the scene
      o->set_local_position({x0 + size_cell * static_cast<float>(c), y0 + size_cell * static_cast<float>(r), 0});
      o->set_local_rotation(eng::Quat::identity());
      o->set_tag(kCellOff);
      o->set_name(cell_name(c, r));
      if (auto* img = o->get<eng::Image>()) img->set_color({grid.tile.r, grid.tile.g, grid.tile.b, 0});
    }
  eng::GameObject* panel = s.get(parent_cells);
  ENG_CHECK_RET(panel, grid);
  panel->set_size({size_cell * static_cast<float>(C), size_cell * static_cast<float>(R)});
  panel->set_local_position({0, 0, 0});
  return grid;
}

std::pair<int, int> read_Data::letter_cell(const CheckedLevel::Entry& e, bool down, std::size_t j) {
  const int step = static_cast<int>(j);
  return down ? std::pair{e.parsed.column, e.parsed.row - step} : std::pair{e.parsed.column + step, e.parsed.row};
}

void read_Data::place_word(const CheckedLevel::Entry& e, bool down, const BoardGrid& grid) {
  eng::Scene& s = scene();
  log().line("word:" + e.fields[0]);
  word_list.push_back(e.fields[0]);
  level_words.push_back(e.fields[0]);
  log().line("x:" + e.fields[1]);
  log().line("y:" + e.fields[2]);
  std::string pos;
  for (std::size_t j = 0; j < e.letters.size(); ++j) {
    const auto [c, r] = letter_cell(e, down, j);
    // The name keeps the entry's own spelling of its fixed coordinate, as the record writes it.
    std::string name = down ? e.fields[1] + "_" + std::to_string(r) : std::to_string(c) + "_" + e.fields[2];
    if (eng::GameObject* o = s.get(grid.cells[grid.slot(c, r)])) {
      o->set_tag(kCellOn);
      if (auto* img = o->get<eng::Image>()) img->set_color({grid.tile.r, grid.tile.g, grid.tile.b, 1});
      if (eng::GameObject* label = o->child_object(0))
        if (auto* t = label->get<eng::Text>()) t->set_text(e.letters[j]);
    }
    pos += '-';
    pos += name;
  }
  word_list_pos.push_back(std::move(pos));
}

void read_Data::collect_hidden_cells() {
  for (const auto& p : word_list_pos) cell_position += p;
  board_words::add_hidden_cells(lettter_cell_pos, cell_position, static_cast<char>(posSeperator));
}

void read_Data::finish_board(const BoardGrid& grid) {
  eng::Scene& s = scene();
  for (eng::ObjectId id : grid.cells)
    if (const eng::GameObject* o = s.get(id); o && o->tag() == kCellOff) s.remove(id);
  eng::GameObject* panel = s.get(Lev_panel);
  ENG_CHECK(panel);
  panel->set_active(false);
  n_word_Lev = static_cast<int32_t>(word_list.size());
  eng::Text* counter = word_Display.get(s);
  ENG_CHECK(counter);
  counter->set_text("word:0/" + std::to_string(n_word_Lev));
}

void read_Data::clear_old_cells() {
  word_list.clear();
  word_list_pos.clear();
  level_words.clear();
  _list_letters.clear();
  _list_letter.clear();
  lettter_cell_pos.clear();
  cell_position.clear();
  index = -1;
  progress_level_ = 0;  // no level in play: nothing to keep until the next build
  rocket_words_.clear();
  remove_power_flights();
  eng::Scene& s = scene();
  // Removal happens at the end of the frame, so the child lists stay whole while we walk them.
  for (eng::ObjectId parent : {parent_cells, letter_parent})
    if (eng::GameObject* p = s.get(parent))
      for (eng::ObjectId child : p->children()) s.remove(child);
}

eng::OpTable read_Data::ops() const {
  static const eng::OpEntry table[] = {
      eng::op<&read_Data::get_level_data>("get_level_data"),
      eng::op<&read_Data::clear_old_cells>("clear_old_cells"),
      eng::op<&read_Data::Random_letter>("Random_letter"),
      eng::op<&read_Data::Check_Letter_list>("Check_Letter_list"),
      eng::op<&read_Data::END_Level>("END_Level"),
      eng::op<&read_Data::_coins_animation>("_coins_animation"),
      eng::op<&read_Data::Check_unlocked_power>("Check_unlocked_power"),
  };
  return table;
}

void read_Data::remap_refs(const eng::RefRemap& remap) {
  for (eng::ObjectId* id : {&cell, &parent_cells, &letter, &letter_parent, &Rocket_pref, &GUI_Manager, &Lev_panel,
                            &_3Dices, &_3Dices_parent, &_3Dices_pos, &_3fire, &_3fire_parent, &_3fire_pos, &_3hint,
                            &_3hint_parent, &_3hint_pos})
    *id = remap(*id);
  word_Display.id = remap(word_Display.id);
  audio_Manager.id = remap(audio_Manager.id);
  Lev_end_coins.id = remap(Lev_end_coins.id);
  for (auto& l : _list_letters) l = remap(l);
}

}  // namespace game
