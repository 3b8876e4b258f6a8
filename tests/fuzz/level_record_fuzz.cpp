// Fuzzes one line of a level list. A line that parses writes back to text that parses to the same
// record; a line that passes the game's record check builds a board with every word's cells named
// and findable, the counter at zero and no cell left over.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "board/auto_levels.h"
#include "board/lev_word.h"
#include "board/level_check.h"
#include "board/read_data.h"
#include "fuzz_check.h"
#include "platform/scene/game_object.h"
#include "platform/text/utf8.h"
#include "scene/game_host.h"

namespace {

// Stops the run with the reason in the fuzzer's report.
void expect(bool ok, const char* what) { fuzz::check(ok, "level record fuzz", what); }

// One game for the whole run, on its memory store, left in play; each input rebuilds its board.
game::GameHost& host() {
  static std::unique_ptr<game::GameHost> h = [] {
    auto made = std::make_unique<game::GameHost>(game::GameOptions{});
    made->prefs().set("lang", 1);
    return made;
  }();
  return *h;
}

void build(std::string_view line, const game::CheckedLevel& level) {
  game::GameHost& h = host();
  eng::Scene& s = h.scene();
  auto* lists = s.component<game::Auto_levels>(h.roots().main_camera);
  auto* data = s.component<game::read_Data>(h.roots().main_camera);
  expect(lists && data, "the scene has no level component");
  lists->list_levels_en = game::LevelList({std::string(line)});
  data->get_level_data(1);
  s.step_frame();  // the old board's removal
  const std::size_t words = level.across.size() + level.down.size();
  expect(data->word_list.size() == words && data->word_list_pos.size() == words, "a word was not placed");
  expect(!data->lettter_cell_pos.empty() && data->lettter_cell_pos[0].empty(), "no empty first cell entry");
  for (std::size_t i = 1; i < data->lettter_cell_pos.size(); ++i)
    expect(static_cast<bool>(s.find(data->lettter_cell_pos[i])), "a letter cell cannot be found by its name");
  expect(!static_cast<bool>(s.find_with_tag("cell_off")), "a cell that no word reached is left");
  expect(data->_list_letter.size() == text::letters(level.o_fields[2]).size(), "the wheel lost a letter");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(bytes), size);
  if (auto parsed = board::parse_lev_word(line)) {
    auto again = board::parse_lev_word(board::write_lev_word(*parsed.record));
    expect(again && *again.record == *parsed.record, "a record does not survive writing and reading back");
  }
  game::CheckedLevel level;
  if (game::check_level_record(line, level).ok) build(line, level);
  return 0;
}
