#pragma once
// Checks one level record before anything of the board is touched: it must parse, its grid must
// have cells and fit the board, its wheel must fit the ring, every letter of every word must land
// inside the grid, and the level must be one that can be finished (the shared rules of
// board/level_rules.h). A record that passes can be built and played to its end.
#include <string>
#include <string_view>
#include <vector>

#include "board/lev_word.h"

namespace game {

/// A record taken apart, as the board builder uses it.
struct CheckedLevel {
  board::lev_word record;
  std::vector<std::string> o_fields;  // "o" split on ',': columns, rows, letters (as written)
  int columns = 0;
  int rows = 0;
  /// Entry i of `a` then of `d`: the fields as written (word, column text, row text), parsed.
  struct Entry {
    std::vector<std::string> fields;
    board::WordEntry parsed;
    std::vector<std::string> letters;  // the word's letters (code points)
  };
  std::vector<Entry> across;
  std::vector<Entry> down;
};

struct LevelCheck {
  bool ok = false;
  std::string error;  // why the record cannot be built, when !ok
};

/// Fills `out` from `line` and says whether the record can be built.
LevelCheck check_level_record(std::string_view line, CheckedLevel& out);

}  // namespace game
