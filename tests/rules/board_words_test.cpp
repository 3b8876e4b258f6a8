// A board's remaining words and hidden cells: what a found word strikes, and the powers' draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/board_words.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

// A 3-word board: CAT across, ACT down through its A, TEA down from its T.
struct Board {
  // words[i] and positions[i] belong together. Each position string lists its word's cells, each
  // name led by '_'; CAT shares cell a with ACT and cell t with TEA.
  Strings words{"CAT", "ACT", "TEA"};
  Strings positions{"_c_a_t", "_a_x_y", "_t_e_z"};
  Strings hidden;
  Board() {
    // Gives "_c_a_t_a_x_y_t_e_z": the leading '_' yields the empty entry, and the second a and t
    // add nothing, which leaves eight entries.
    std::string joined;
    for (const auto& p : positions) joined += p;
    board_words::add_hidden_cells(hidden, joined, '_');
  }
};

TEST(BoardWords, HiddenCellsAreTheEmptyEntryThenEachCellOnce) {
  const Board b;
  EXPECT_EQ(b.hidden, (Strings{"", "c", "a", "t", "x", "y", "e", "z"}));
}

TEST(BoardWords, AFoundWordStrikesItselfAndItsCells) {
  struct Case {
    const char* word;
    Strings words_left;
    // Starts with the empty entry when the word is found, but is wholly empty when it is not.
    Strings cells;   // what strike_word returns
    Strings hidden;  // left hidden
  };
  const Case cases[] = {
      {"CAT", {"ACT", "TEA"}, {"", "c", "a", "t"}, {"", "x", "y", "e", "z"}},
      {"TEA", {"CAT", "ACT"}, {"", "t", "e", "z"}, {"", "c", "a", "x", "y"}},
      {"DOG", {"CAT", "ACT", "TEA"}, {}, {"", "c", "a", "t", "x", "y", "e", "z"}},  // not on the board
  };
  for (const Case& c : cases) {
    // strike_word changes all three lists in place, so each case needs a fresh board.
    Board b;
    EXPECT_EQ(board_words::strike_word(b.words, b.positions, b.hidden, c.word, '_'), c.cells) << c.word;
    EXPECT_EQ(b.words, c.words_left) << c.word;
    // The two lists must shrink together, or later words would be paired with the wrong cells.
    EXPECT_EQ(b.positions.size(), b.words.size()) << c.word;
    EXPECT_EQ(b.hidden, c.hidden) << c.word;
  }
}

TEST(BoardWords, StruckCellsLeaveTheBoardAndTheLastCellEndsIt) {
  Strings words{"AB", "BC"};
  Strings positions{"_a_b", "_b_c"};
  Strings hidden;
  board_words::add_hidden_cells(hidden, positions[0] + positions[1], '_');
  ASSERT_EQ(hidden, (Strings{"", "a", "b", "c"}));
  board_words::strike_word(words, positions, hidden, "AB", '_');
  EXPECT_EQ(hidden, (Strings{"", "c"}));  // the shared cell goes with the first word
  // Cell c is still hidden, so the board is not finished even though a and b are gone.
  EXPECT_FALSE(board_words::all_revealed(hidden));
  board_words::strike_word(words, positions, hidden, "BC", '_');
  EXPECT_TRUE(words.empty());
  // The empty entry stays in the list for good, so "all revealed" means that nothing but it is
  // left.
  EXPECT_TRUE(board_words::all_revealed(hidden));
  board_words::strike_cell(hidden, "c");  // revealed already: nothing happens
  EXPECT_EQ(hidden, (Strings{""}));
}

TEST(BoardWords, TheLastMatchIsFoundAndOfTwoEqualNeighboursOneIsKept) {
  Strings words{"AB", "AB", "CD"};
  Strings positions{"_a_b", "_x_y", "_c_d"};
  Strings hidden{"", "a", "b", "x", "y", "c", "d"};
  EXPECT_EQ(board_words::find_word(words, "AB"), 1);
  EXPECT_EQ(board_words::find_word(words, "ZZ"), -1);
  // The cells that go are those of the first AB: a and b are struck, while x and y stay hidden for
  // the AB that is kept.
  board_words::strike_word(words, positions, hidden, "AB", '_');
  EXPECT_EQ(words, (Strings{"AB", "CD"}));
  EXPECT_EQ(positions, (Strings{"_x_y", "_c_d"}));
  EXPECT_EQ(hidden, (Strings{"", "x", "y", "c", "d"}));
}

TEST(BoardWords, TheDrawTakesDistinctHiddenCellsAndStrikesThem) {
  struct Case {
    int32_t n;
    std::size_t drawn;
  };
  // Five cells can be drawn, so asking for 9 gives 5; zero and negative requests give none.
  const Case cases[] = {{3, 3}, {9, 5}, {0, 0}, {-2, 0}};
  for (const Case& c : cases) {
    Strings hidden{"", "a", "b", "c", "d", "e"};
    eng::Random random(11);
    const Strings drawn = board_words::draw_hidden_cells(hidden, c.n, random);
    EXPECT_EQ(drawn.size(), c.drawn) << c.n;
    // A set drops repeats, so equal sizes mean that no cell was drawn twice.
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), drawn.size()) << c.n;
    // The list starts with six entries, counting the empty one: drawing 3 leaves 3, and drawing
    // all five cells leaves 1.
    EXPECT_EQ(hidden.size(), 6 - c.drawn) << c.n;
    EXPECT_EQ(hidden.front(), "") << c.n;  // the empty entry is never drawn
    for (const std::string& name : drawn) EXPECT_EQ(std::count(hidden.begin(), hidden.end(), name), 0) << name;
  }
  // With only the empty entry left there is nothing to draw, and the call must still return.
  Strings none{""};
  eng::Random random(1);
  EXPECT_TRUE(board_words::draw_hidden_cells(none, 2, random).empty());
}

}  // namespace
}  // namespace game
