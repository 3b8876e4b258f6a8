#pragma once
// The rules a level record must keep to be playable to its end, shared by the game's record check
// and the level tools' validator: the board and wheel limits, and the faults that leave a level
// unfinishable (a word the wheel cannot spell, a word listed twice, crossing words that disagree
// on their shared cell).
#include <string>
#include <string_view>
#include <vector>

namespace board {

/// The board panel shows at most this many cells a side (the shipped lists stop at 8).
inline constexpr int kMaxBoardSide = 12;
/// The wheel's ring holds this many letter buttons without one covering the next.
inline constexpr int kMaxWheelLetters = 8;

/// The longest line a playable record can be, from the board and wheel limits: every cell starts
/// at most one across and one down entry, each a quoted word of at most a side's letters (a
/// letter at most 12 bytes, as two \uXXXX escapes) with ",column,row" and a comma; the "o"
/// member holds the wheel's letters. Twice that, for spacing and margin. A longer line is
/// refused before it is parsed.
inline constexpr std::size_t kMaxLetterBytes = 12;
inline constexpr std::size_t kMaxEntryBytes = 2 + kMaxBoardSide * kMaxLetterBytes + 6 + 1;
inline constexpr std::size_t kMaxRecordBytes =
    2 * (32 + 2 * kMaxBoardSide * kMaxBoardSide * kMaxEntryBytes + 2 + 6 + kMaxWheelLetters * kMaxLetterBytes);

/// One word entry laid on the grid.
struct PlacedWord {
  std::string text;         // the word as written, for messages
  std::u32string letters;   // its letters (code points)
  int column = 0, row = 0;  // cell of the first letter
  bool across = true;       // across runs right, down runs to lower rows
};

/// A broken rule: a short fixed name ("wheel", "duplicate", "crossing") and what is wrong.
struct RuleFault {
  std::string rule;
  std::string detail;
};

/// The faults that make a level unfinishable, in word order: "wheel" for a word that needs a letter
/// more often than `wheel` has it, "duplicate" for a word seen before, "crossing" once for each
/// cell where two words put different letters. Cells outside the grid are not judged here.
std::vector<RuleFault> unfinishable_faults(const std::vector<PlacedWord>& words, std::u32string_view wheel);

}  // namespace board
