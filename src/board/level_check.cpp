/*
 * Turns one record line into a CheckedLevel in stages: parse the record, judge the grid and wheel,
 * take apart the across and down entries, then apply the shared rules to all words together. The
 * first failure ends the check with its message. The output is filled along the way, so after a
 * refusal it may hold part of the record and must not be used.
 */
#include "board/level_check.h"

#include "board/level_rules.h"
#include "platform/text/log_text.h"
#include "platform/text/utf8.h"

namespace game {

namespace {

LevelCheck refuse(std::string why) { return {false, std::move(why)}; }

std::string grid_text(int c, int r) { return std::to_string(c) + " x " + std::to_string(r); }

// Takes one word entry apart; `down` says which way its letters run.
LevelCheck check_entry(const std::string& text, bool down, int columns, int rows, CheckedLevel::Entry& e) {
  auto parsed = board::parse_word_entry(text);
  if (!parsed) return refuse(parsed.error);
  e.parsed = *parsed.value;
  e.fields = board::split_plain(text, board::kFieldSeparator);
  e.letters = text::letters(e.parsed.word);
  // parse_word_entry has already refused an empty word, so no letters here means that the bytes
  // could not be decoded.
  if (e.letters.empty()) return refuse("entry \"" + ::text::quoted(text) + "\" is not well-formed UTF-8");
  const int last = static_cast<int>(e.letters.size()) - 1;
  const int c = e.parsed.column, r = e.parsed.row;
  // Column and row are never negative after parsing, so only the start and the far end need
  // testing. A three-letter down word at row 2 ends at row 0 and fits; at row 1 it would reach -1.
  const bool inside = down ? (c < columns && r < rows && r - last >= 0) : (r < rows && c + last < columns);
  if (!inside) {
    return refuse(std::string(down ? "down" : "across") + " entry \"" + ::text::quoted(text) + "\" reaches outside the " +
                  grid_text(columns, rows) + " grid");
  }
  return {true, {}};
}

}  // namespace

LevelCheck check_level_record(std::string_view line, CheckedLevel& out) {
  auto rec = board::parse_lev_word(line);
  if (!rec) return refuse(rec.error);
  out.record = std::move(*rec.record);
  auto grid = board::parse_grid_field(out.record.o);
  if (!grid) return refuse(grid.error);
  out.o_fields = board::split_plain(out.record.o, board::kFieldSeparator);
  out.columns = grid.value->columns;
  out.rows = grid.value->rows;
  // parse_decimal accepts "0", so a grid without cells gets this far and must be stopped before
  // the entries are measured against it.
  if (out.columns <= 0 || out.rows <= 0) return refuse("the grid " + grid_text(out.columns, out.rows) + " has no cells");
  if (out.columns > board::kMaxBoardSide || out.rows > board::kMaxBoardSide) {
    return refuse("the grid " + grid_text(out.columns, out.rows) + " is larger than the board shows (" +
                  grid_text(board::kMaxBoardSide, board::kMaxBoardSide) + ")");
  }
  const auto wheel = text::decode(grid.value->letters);
  if (!wheel || wheel->empty()) return refuse("\"o\" has no wheel letters");
  if (wheel->size() > static_cast<std::size_t>(board::kMaxWheelLetters)) {
    return refuse("the wheel has " + std::to_string(wheel->size()) + " letters, it holds " +
                  std::to_string(board::kMaxWheelLetters));
  }
  if (out.record.a.empty() && out.record.d.empty()) return refuse("the record has no words");
  // Gives each entry its slot by index and wipes what an earlier call left in the same output.
  out.across.assign(out.record.a.size(), {});
  out.down.assign(out.record.d.size(), {});
  for (std::size_t i = 0; i < out.record.a.size(); ++i)
    if (auto c = check_entry(out.record.a[i], false, out.columns, out.rows, out.across[i]); !c.ok) return c;
  for (std::size_t i = 0; i < out.record.d.size(); ++i)
    if (auto c = check_entry(out.record.d[i], true, out.columns, out.rows, out.down[i]); !c.ok) return c;
  // Every word inside the grid; still the level must be one that can be finished.
  std::vector<board::PlacedWord> placed;
  for (const auto* entries : {&out.across, &out.down})
    for (const auto& e : *entries)
      placed.push_back({e.parsed.word, text::decode(e.parsed.word).value_or(U""), e.parsed.column, e.parsed.row,
                        entries == &out.across});
  // The rules may find several faults; the first one alone becomes the message.
  if (auto faults = board::unfinishable_faults(placed, *wheel); !faults.empty()) return refuse(faults.front().detail);
  return {true, {}};
}

}  // namespace game
