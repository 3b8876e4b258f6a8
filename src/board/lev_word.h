#pragma once
// The level record: one line of compact JSON naming the across words, the down words and the
// grid size with the wheel letters. Parsing never throws; a bad line gives a result with a
// message that says what is wrong.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace board {

/// Separates the fields of a word entry and of the "o" member.
inline constexpr char kFieldSeparator = ',';

/// One level as stored: `a` across entries, `d` down entries ("WORD,column,row"), and `o`
/// "columns,rows,letters".
struct lev_word {
  std::vector<std::string> a;
  std::vector<std::string> d;
  std::string o;

  bool operator==(const lev_word&) const = default;
};

/// What kind of fault stopped a record from parsing.
enum class RecordFault { None, Json, Members, Types };

struct RecordResult {
  std::optional<lev_word> record;
  std::string error;  // empty when record holds a value
  RecordFault fault = RecordFault::None;

  explicit operator bool() const { return record.has_value(); }
};

/// A record is an object of arrays of strings: two levels. Deeper lines are refused unread.
inline constexpr int kMaxRecordNesting = 2;

/// Reads one record line. The line must be a JSON object with exactly the members "a" (array
/// of strings), "d" (array of strings) and "o" (string), in that order.
RecordResult parse_lev_word(std::string_view line);

/// Writes the record as compact JSON, members "a", "d", "o", UTF-8 unescaped, no line end.
std::string write_lev_word(const lev_word& rec);

/// A word entry taken apart: the word, the column and row of its first letter.
struct WordEntry {
  std::string word;
  int column = 0;
  int row = 0;
};

/// The "o" member taken apart.
struct GridField {
  int columns = 0;
  int rows = 0;
  std::string letters;
};

template <class T>
struct FieldResult {
  std::optional<T> value;
  std::string error;
  explicit operator bool() const { return value.has_value(); }
};

/// Splits on the single character; empty fields remain, nothing is trimmed.
std::vector<std::string> split_plain(std::string_view text, char sep);

/// A non-negative decimal integer written without sign, spaces or leading zeros, below 10000.
std::optional<int> parse_decimal(std::string_view text);

FieldResult<WordEntry> parse_word_entry(std::string_view entry);
FieldResult<GridField> parse_grid_field(std::string_view o);

std::string format_word_entry(const WordEntry& e);
std::string format_grid_field(const GridField& g);

}  // namespace board
