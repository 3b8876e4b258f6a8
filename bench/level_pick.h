#pragma once
// Picks a level of a list by what it holds, so a benchmark measures the same kind of level
// whatever a regeneration of the shipped lists put at each number.
#include <cstddef>

#include "board/auto_levels.h"
#include "board/level_check.h"
#include "platform/text/utf8.h"

namespace bench {

/// The 1-based number of the first record with `letters` wheel letters, `words` words and a
/// `columns` x `rows` grid; 0 when the list has none.
inline int first_level_like(const game::LevelList& list, std::size_t letters, std::size_t words, int columns, int rows) {
  game::CheckedLevel l;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!game::check_level_record(list[i], l).ok) continue;
    if (l.columns == columns && l.rows == rows && l.across.size() + l.down.size() == words &&
        text::letters(l.o_fields[2]).size() == letters)
      return static_cast<int>(i + 1);
  }
  return 0;
}

}  // namespace bench
