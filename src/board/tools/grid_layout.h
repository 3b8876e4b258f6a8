#pragma once
// Crossword placement of a level's words: words cross at right angles on equal letters only,
// no two words touch side by side or end to end, all are connected, and the bounding box stays
// within the board's size and shape limits.
#include <optional>
#include <string>
#include <vector>

#include "board/tools/rng.h"

namespace levels {

struct PlacedWord {
  int word = 0;        // index into the caller's list
  int column = 0;      // of the first letter, from the left
  int row = 0;         // of the first letter, from the bottom
  bool across = true;  // across runs to higher columns; down runs to lower rows
};

struct Layout {
  int columns = 0;
  int rows = 0;
  std::vector<PlacedWord> words;
  int crossings = 0;
  double score = 0;
};

struct LayoutLimits {
  int max_columns = 8;
  int max_rows = 8;
  double target_aspect = 1.25;  // columns per row that fits the board area best
};

/// Where one word of a level lies: first letter's column and row (rows from the bottom), and
/// its length in letters.
struct WordCells {
  int column = 0, row = 0, length = 0;
  bool across = true;
};

/// Indices of the words whose every cell also belongs to another word: such a word fills in by
/// itself, and as the last word left it would end the level before the player spells it.
std::vector<int> covered_words(const std::vector<WordCells>& words);

/// True when a grid of this size is not a long thin strip: the longer side is at most twice
/// the shorter one plus one, and the grid is no more than two rows taller than wide.
bool acceptable_shape(int columns, int rows);

class GridLayout {
 public:
  explicit GridLayout(LayoutLimits limits = {}) : limits_(limits) {}

  /// Places words[0] across first, then tries the others in the order given, skipping any that
  /// cannot be placed, until `target` words are placed. Several randomised attempts; the best
  /// layout (most words, then most crossings and the best shape) is returned.
  std::optional<Layout> build(const std::vector<std::u32string>& words, int target, int attempts,
                              Rng& rng) const;

 private:
  LayoutLimits limits_;
};

}  // namespace levels
