#pragma once
// The rules of a board's remaining words and hidden cells, apart from the cells on screen. A
// board keeps its words and their position strings side by side (a position string is the word's
// cell names, each after a separator), and its hidden cells as "" followed by each cell name not
// yet revealed, once. Finding a word strikes the word and every cell it covers; the board is done
// when only the "" entry is left.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/random.h"

namespace game::board_words {

/// The index of `word` among `words` (the last match wins), or -1.
int32_t find_word(const std::vector<std::string>& words, const std::string& word);

/// Appends to `hidden` each cell name of `joined` (position strings joined, split at `sep`) not
/// in it yet, in first-seen order; the empty name before the first separator comes first.
void add_hidden_cells(std::vector<std::string>& hidden, const std::string& joined, char sep);

/// Strikes the entries equal to `word` from `words` and `positions` (the entry that moves into a
/// struck slot is not examined, so of two equal neighbours one is kept), and the cells of the last
/// one struck from `hidden`. Returns that word's split position string ("" then its cells), or
/// nothing when the word is not on the board.
std::vector<std::string> strike_word(std::vector<std::string>& words, std::vector<std::string>& positions,
                                     std::vector<std::string>& hidden, const std::string& word, char sep);

/// Strikes cell `name` from `hidden` (nothing when it is revealed already).
void strike_cell(std::vector<std::string>& hidden, const std::string& name);

/// Draws up to `n` distinct hidden cells uniformly (never the "" entry) and strikes them at once,
/// so no later draw takes them again. Returns their names in the order drawn.
std::vector<std::string> draw_hidden_cells(std::vector<std::string>& hidden, int32_t n, eng::Random& random);

/// True when no cell is hidden any more (only the "" entry is left).
inline bool all_revealed(const std::vector<std::string>& hidden) { return hidden.size() == 1; }

}  // namespace game::board_words
