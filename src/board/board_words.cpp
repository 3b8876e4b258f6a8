#include "board/board_words.h"

#include <algorithm>

#include "board/lev_word.h"

namespace game::board_words {

int32_t find_word(const std::vector<std::string>& words, const std::string& word) {
  int32_t found = -1;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (words[i] == word) found = static_cast<int32_t>(i);
  return found;
}

void add_hidden_cells(std::vector<std::string>& hidden, const std::string& joined, char sep) {
  // A board has at most a few dozen cells, so a linear test is cheaper here than any index.
  for (auto& name : board::split_plain(joined, sep))
    if (std::find(hidden.begin(), hidden.end(), name) == hidden.end()) hidden.push_back(std::move(name));
}

std::vector<std::string> strike_word(std::vector<std::string>& words, std::vector<std::string>& positions,
                                     std::vector<std::string>& hidden, const std::string& word, char sep) {
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < words.size() && i < positions.size(); ++i) {
    if (words[i] != word) continue;
    cells = board::split_plain(positions[i], sep);
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
    positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(i));
    // The entry that moved into slot i is not examined: the walk goes on with the next index.
  }
  for (std::size_t k = 1; k < cells.size(); ++k) strike_cell(hidden, cells[k]);
  return cells;
}

void strike_cell(std::vector<std::string>& hidden, const std::string& name) {
  auto it = std::find(hidden.begin(), hidden.end(), name);
  if (it != hidden.end()) hidden.erase(it);
}

std::vector<std::string> draw_hidden_cells(std::vector<std::string>& hidden, int32_t n, eng::Random& random) {
  std::vector<std::string> chosen;
  if (n <= 0 || hidden.size() < 2) return chosen;
  // Positions 1 .. size - 1: every hidden cell; the empty entry 0 is never a candidate.
  std::vector<std::size_t> candidates;
  for (std::size_t i = 1; i < hidden.size(); ++i) candidates.push_back(i);
  const std::size_t take = std::min(static_cast<std::size_t>(n), candidates.size());
  for (std::size_t k = 0; k < take; ++k) {
    const auto at = static_cast<std::size_t>(random.range(0, static_cast<int32_t>(candidates.size())));
    chosen.push_back(hidden[candidates[at]]);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
  }
  // Struck after every draw, so the positions drawn above stayed valid.
  for (const std::string& name : chosen) strike_cell(hidden, name);
  return chosen;
}

}  // namespace game::board_words
