/*
 * Checks a list of level records, one per line, and returns each broken rule as a Fault with its
 * line number instead of stopping at the first. RecordCheck takes a single line: it decodes and
 * parses the text, fills in the words, grid size and wheel, and only then runs the geometry and
 * letter checks that read them. LevelValidator::check_list runs it on every line, gathers answers
 * and shapes as it goes, and afterwards compares the levels with one another for near-duplicates
 * and a rising difficulty curve. The records are only read, never repaired, and an empty result
 * means no rule was broken.
 */
#include "board/tools/level_validator.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <unordered_map>

#include "board/lev_word.h"
#include "board/level_rules.h"
#include "platform/text/log_text.h"
#include "board/tools/grid_layout.h"
#include "board/tools/level_generator.h"

namespace levels {

namespace {

// One answer, held twice: utf8 for messages and cps for counting letters and stepping over cells,
// since one letter may take several bytes. column and row are the cell of the first letter.
struct Word {
  std::string utf8;
  std::u32string cps;
  int column = 0, row = 0;
  bool across = true;
};

// The words on one grid cell, at most one for each direction. -1 means none, and both are set
// where two words cross.
struct Cell {
  int across = -1, down = -1;  // word indices
};

std::string cell_name(int c, int r) { return std::to_string(c) + "_" + std::to_string(r); }

// Good for one line only: words_ and reported_ are never cleared, so each record needs a fresh
// object. It keeps references to the blocklist and the fault list, which must outlive it.
class RecordCheck {
 public:
  // not_answer may be null, which turns that tier off; blocked is always consulted.
  RecordCheck(Language lang, const Blocklist& blocked, const Blocklist* not_answer, int line,
              std::vector<Fault>& out)
      : lang_(lang), blocked_(blocked), not_answer_(not_answer), line_(line), out_(out) {}

  void fault(std::string rule, std::string detail) {
    out_.push_back(Fault{line_, std::move(rule), std::move(detail)});
  }

  // Works in layers and returns as soon as one cannot be read, because the next layer needs its
  // result. Once everything is parsed, all the rule checks run, so one record can collect several
  // faults.
  void run(std::string_view text) {
    // Later steps dereference text::decode without testing it, so malformed bytes have to end the
    // check here.
    if (!text::decode(text)) {
      fault("utf8", "the line is not well-formed UTF-8 (a letter's bytes are split or damaged)");
      return;
    }
    auto parsed = board::parse_lev_word(text);
    if (!parsed) {
      // Any parse fault other than Json or Members is reported under the rule "types".
      const char* rule = parsed.fault == board::RecordFault::Json      ? "json"
                         : parsed.fault == board::RecordFault::Members ? "members"
                                                                       : "types";
      fault(rule, parsed.error);
      return;
    }
    const board::lev_word& rec = *parsed.record;
    // Writing the parsed record back and comparing bytes catches any spelling other than the
    // writer's own. The content is still usable, so the checks go on.
    if (board::write_lev_word(rec) != text) {
      fault("compact", "not written in compact form (no spaces, no escapes, members a, d, o)");
    }
    // A bad entry only clears this flag, so the loop goes on and reports every other bad entry in
    // the same run.
    bool entries_ok = true;
    for (int dir = 0; dir < 2; ++dir) {
      for (const auto& e : dir == 0 ? rec.a : rec.d) {
        auto we = board::parse_word_entry(e);
        if (!we) {
          // Three fields with a non-empty word mean the entry has the right form, so the failure
          // is put down to its numbers; an entry with two fields gives "entry" instead.
          auto fields = board::split_plain(e, board::kFieldSeparator);
          fault(fields.size() == 3 && !fields[0].empty() ? "integer" : "entry", we.error);
          entries_ok = false;
          continue;
        }
        Word w;
        w.utf8 = we.value->word;
        w.cps = *text::decode(w.utf8);
        w.column = we.value->column;
        w.row = we.value->row;
        w.across = dir == 0;
        words_.push_back(std::move(w));
      }
    }
    // Parsed before entries_ok is tested, so a bad grid field is reported even when a word entry
    // is bad too.
    auto grid = board::parse_grid_field(rec.o);
    if (!grid) {
      auto fields = board::split_plain(rec.o, board::kFieldSeparator);
      fault(fields.size() == 3 ? "integer" : "entry", grid.error);
      return;
    }
    // The rules below compare all words with one another; with an entry missing they would
    // only repeat that fault in other words.
    if (!entries_ok) return;
    cols_ = grid.value->columns;
    rows_ = grid.value->rows;
    wheel_ = *text::decode(grid.value->letters);
    // Remembered for check_cells: edges can only be compared with a grid whose sides are in range.
    bool size_ok = check_grid_size();
    check_letters();
    check_words();
    check_playable();
    check_wheel();
    check_cells(size_ok);
  }

 private:
  // Returns false only when a side is out of range. A thin strip is a fault as well but still
  // returns true, since its edges can be checked like those of any other grid.
  bool check_grid_size() {
    if (cols_ < 1 || rows_ < 1 || cols_ > kMaxGridSide || rows_ > kMaxGridSide) {
      fault("grid-size", "grid is " + std::to_string(cols_) + " x " + std::to_string(rows_) +
                             ", each side must be 1 to " + std::to_string(kMaxGridSide));
      return false;
    }
    if (!acceptable_shape(cols_, rows_)) {
      fault("shape", "grid " + std::to_string(cols_) + " x " + std::to_string(rows_) +
                         " is a long thin strip");
    }
    return true;
  }

  // Case and alphabet of every word and of the wheel letters.
  void check_letters() {
    // Reports only the first bad letter of each string and then returns. Lower case is tested
    // before the alphabet, so a word such as CaT gives one "case" fault and no "alphabet" fault.
    auto check = [&](const std::u32string& s, const std::string& what) {
      for (char32_t c : s) {
        if (text::is_lower_letter(c)) {
          std::string hint;
          if (lang_ == Language::Turkish && (c == U'i' || c == U'ı')) {
            hint = " (Turkish upper case of i is İ, of ı is I)";
          }
          fault("case", what + " has the lower-case letter " + text::encode(c) + hint);
          return;
        }
        if (!in_alphabet(c, lang_)) {
          std::string hint;
          if (c == 0x0307) hint = " (a combining dot: Turkish İ must be the single letter U+0130)";
          if (lang_ == Language::English && (c == U'İ' || c == U'ı')) {
            hint = " (a Turkish letter in an English word: English upper case of i is I)";
          }
          // Room enough for any value: "U+", at most eight hex digits and the closing null make 11
          // characters.
          char buf[16];
          std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
          fault("alphabet", what + " has " + buf + ", not a letter of the " +
                                std::string(language_name(lang_)) +
                                " alphabet" + hint);
          return;
        }
      }
    };
    for (const auto& w : words_) check(w.cps, "word " + text::quoted(w.utf8));
    check(wheel_, "wheel letters " + text::encode(wheel_));
  }

  // Lengths are counted in code points, so a letter of two bytes still counts as one.
  void check_words() {
    if (static_cast<int>(words_.size()) < kMinLevelWords) {
      fault("words", "a level has at least " + std::to_string(kMinLevelWords) + " words, this one " +
                         std::to_string(words_.size()));
    }
    for (const auto& w : words_) {
      if (static_cast<int>(w.cps.size()) < 3) fault("length", "word " + text::quoted(w.utf8) + " has fewer than 3 letters");
      // A word on both tiers is reported once, under the stricter "never"; the second tier is
      // asked only when the first does not block the word.
      if (blocked_.blocks(w.cps)) fault("offensive", "word " + text::quoted(w.utf8) + " is on the deny tier \"never\"");
      else if (not_answer_ && not_answer_->blocks(w.cps)) {
        fault("not-answer", "word " + text::quoted(w.utf8) + " is on the deny tier \"not an answer\"");
      }
    }
  }

  // Duplicates, words the wheel cannot spell and crossings that disagree: the game's own rules.
  void check_playable() {
    std::vector<board::PlacedWord> placed;
    for (const auto& w : words_) placed.push_back({w.utf8, w.cps, w.column, w.row, w.across});
    // The rule names come from board::unfinishable_faults and are passed on unchanged, so new
    // rules there show up here without a change.
    for (auto& f : board::unfinishable_faults(placed, wheel_)) fault(std::move(f.rule), std::move(f.detail));
  }

  // Looks for a wheel of the wrong size, with letters to spare, or that gives the longest word
  // away. Letters the wheel lacks are left to check_playable.
  void check_wheel() {
    int n = static_cast<int>(wheel_.size());
    if (n < kMinWheelLetters || n > kMaxWheelLetters) {
      fault("wheel-size", "the wheel has " + std::to_string(n) + " letters, expected " +
                              std::to_string(kMinWheelLetters) + " to " + std::to_string(kMaxWheelLetters));
    }
    // Words share the wheel's letters, so need holds the most any single word uses, not the sum.
    // For ADA and DAD it is two A and two D: the wheel AADD passes, while AAADD has one A too
    // many.
    std::map<char32_t, int> have, need;
    for (char32_t c : wheel_) ++have[c];
    for (const auto& w : words_) {
      std::map<char32_t, int> cnt;
      for (char32_t c : w.cps) ++cnt[c];
      for (auto [c, k] : cnt) need[c] = std::max(need[c], k);
    }
    for (auto [c, k] : have) {
      // For a letter found in no word, need[c] creates an entry of 0, so even one copy on the
      // wheel is reported as extra.
      if (k > need[c]) {
        fault("wheel-extra", "the wheel has " + std::to_string(k) + " x " + text::encode(c) +
                                 ", the words need only " + std::to_string(need[c]));
      }
    }
    std::size_t longest = 0;
    for (const auto& w : words_) longest = std::max(longest, w.cps.size());
    for (const auto& w : words_) {
      // Several words may tie for longest, and each is compared. A wheel reading STONE is a fault
      // if STONE is an answer, while TSOEN is not.
      if (w.cps.size() == longest && w.cps == wheel_) {
        fault("wheel-order", "the wheel letters spell the longest word " + text::quoted(w.utf8) + " unshuffled");
      }
    }
  }

  using CellMap = std::map<std::pair<int, int>, Cell>;

  // place_words has to run first, because it fills the cells and groups the later steps read. The
  // map is ordered by column and then row, which keeps the order of the faults the same from run
  // to run.
  void check_cells(bool size_ok) {
    CellMap cells;
    std::vector<int> parent(words_.size());
    // Each word starts as its own group; place_words merges groups wherever words share a cell.
    std::iota(parent.begin(), parent.end(), 0);
    const bool inside = place_words(cells, parent);
    check_contacts(cells);
    check_covered();
    std::set<int> groups;
    // Words in one group have the same root, so the set's size is the number of groups. Four
    // joined words and one standing apart give 2.
    for (int wi = 0; wi < static_cast<int>(words_.size()); ++wi) groups.insert(root(parent, wi));
    if (groups.size() > 1) {
      fault("connected", "the words form " + std::to_string(groups.size()) + " separate groups");
    }
    // Skipped when the size is bad or a word sticks out, as the words' extent would then say
    // nothing useful about the grid's edges.
    if (size_ok && inside && !cells.empty()) check_cropped(cells);
  }

  // The group a word is in (union-find with path halving).
  static int root(std::vector<int>& parent, int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  }

  // A fault reported once for its rule and key however many cells show it.
  void once(const std::string& rule, const std::string& key, const std::string& detail) {
    // Rule and key together mark the fault, such as "contact0,3". Callers put the smaller word
    // index first, so a pair met from either side gives the same key.
    if (reported_.insert(rule + key).second) fault(rule, detail);
  }

  // Puts every word's letters on its cells, joining crossing words into groups; false when a
  // word reaches outside the grid.
  bool place_words(CellMap& cells, std::vector<int>& parent) {
    bool inside = true;
    for (int wi = 0; wi < static_cast<int>(words_.size()); ++wi) {
      const Word& w = words_[wi];
      for (int k = 0; k < static_cast<int>(w.cps.size()); ++k) {
        // Rows count upwards, so a down word steps to lower rows: three letters from column 2, row
        // 4 fill 2_4, 2_3 and 2_2.
        int c = w.column + (w.across ? k : 0);
        int r = w.row - (w.across ? 0 : k);
        // Keyed by the word, so only its first outside cell is named. The cell is still recorded
        // below, and contacts and groups are therefore found beyond the grid too.
        if (c < 0 || r < 0 || c >= cols_ || r >= rows_) {
          once("inside", w.utf8, "word " + text::quoted(w.utf8) + " reaches cell " + cell_name(c, r) +
                                     " outside the " + std::to_string(cols_) + " x " +
                                     std::to_string(rows_) + " grid");
          inside = false;
        }
        Cell& cell = cells[{c, r}];
        int& slot = w.across ? cell.across : cell.down;
        // The slot is already taken by another word running the same way. The first word keeps it,
        // and the pair is reported once however many cells they share.
        if (slot >= 0) {
          once("crossing", std::to_string(std::min(slot, wi)) + "," + std::to_string(std::max(slot, wi)),
               "words " + text::quoted(words_[slot].utf8) + " and " + text::quoted(w.utf8) + " overlap in the same direction at " +
                   cell_name(c, r));
        } else {
          slot = wi;
        }
        // Joins wi with whatever holds either slot, including an overlapping word of the same
        // direction, so an overlap is not reported as a separate group as well.
        for (int other : {cell.across, cell.down}) {
          if (other >= 0) parent[root(parent, other)] = root(parent, wi);
        }
      }
    }
    return inside;
  }

  // Two filled neighbours must be consecutive letters of one word; anything else spells a
  // word that is not an answer.
  void check_contacts(const CellMap& cells) {
    // Looks only right and up from each cell, so every pair of neighbours is met exactly once.
    for (const auto& [pos, cell] : cells) {
      auto right = cells.find({pos.first + 1, pos.second});
      // The test for a negative index matters: two down words side by side both have across at -1,
      // and comparing the two alone would take them for one word.
      if (right != cells.end() && (cell.across < 0 || cell.across != right->second.across)) {
        // Every cell in the map has at least one slot set by place_words, so falling back to the
        // other direction always gives a valid index.
        int a = cell.across >= 0 ? cell.across : cell.down;
        int b = right->second.across >= 0 ? right->second.across : right->second.down;
        once("contact", std::to_string(std::min(a, b)) + "," + std::to_string(std::max(a, b)),
             "words " + text::quoted(words_[a].utf8) + " and " + text::quoted(words_[b].utf8) + " touch side by side or end to end at " +
                 cell_name(pos.first, pos.second) + " and " + cell_name(pos.first + 1, pos.second));
      }
      auto up = cells.find({pos.first, pos.second + 1});
      // The same test for the cell above, with the directions swapped: only a shared down word
      // makes the two cells consecutive letters.
      if (up != cells.end() && (cell.down < 0 || cell.down != up->second.down)) {
        int a = cell.down >= 0 ? cell.down : cell.across;
        int b = up->second.down >= 0 ? up->second.down : up->second.across;
        once("contact", std::to_string(std::min(a, b)) + "," + std::to_string(std::max(a, b)),
             "words " + text::quoted(words_[a].utf8) + " and " + text::quoted(words_[b].utf8) + " touch side by side or end to end at " +
                 cell_name(pos.first, pos.second) + " and " + cell_name(pos.first, pos.second + 1));
      }
    }
  }

  void check_covered() {
    std::vector<WordCells> placed;
    // Built in the order of words_, because the indices that come back are used on words_.
    for (const auto& w : words_) placed.push_back({w.column, w.row, static_cast<int>(w.cps.size()), w.across});
    for (int wi : covered_words(placed)) {
      fault("covered", "word " + text::quoted(words_[wi].utf8) +
                           " lies wholly on other words' cells: it fills in by itself, and as the "
                           "last word left it would end the level unspelled");
    }
  }

  // The words must fill the grid from edge to edge: a smaller grid would do.
  void check_cropped(const CellMap& cells) {
    // The limits start beyond the opposite edges so that the first cell replaces them. In a grid
    // of 5 columns with words only in columns 1 to 4, c0 ends as 1 and the record is reported.
    int c0 = cols_, c1 = -1, r0 = rows_, r1 = -1;
    for (const auto& [pos, cell] : cells) {
      c0 = std::min(c0, pos.first), c1 = std::max(c1, pos.first);
      r0 = std::min(r0, pos.second), r1 = std::max(r1, pos.second);
    }
    if (c0 != 0 || r0 != 0 || c1 != cols_ - 1 || r1 != rows_ - 1) {
      fault("cropped", "the words fill columns " + std::to_string(c0) + "-" + std::to_string(c1) +
                           " and rows " + std::to_string(r0) + "-" + std::to_string(r1) +
                           " of a " + std::to_string(cols_) + " x " + std::to_string(rows_) + " grid");
    }
  }

  Language lang_;
  const Blocklist& blocked_;
  // Null when there is no "not an answer" tier to check.
  const Blocklist* not_answer_;
  int line_;
  std::vector<Fault>& out_;
  std::set<std::string> reported_;  // rule and key of each fault reported once
  // A word's position here is its identity in Cell, in the groups and in the keys given to once,
  // so the order must not change after run has filled it.
  std::vector<Word> words_;
  int cols_ = 0, rows_ = 0;
  std::u32string wheel_;
};

}  // namespace

// The number is only copied into the faults. Unlike check_list, this does not strip a trailing
// carriage return from the line first.
std::vector<Fault> LevelValidator::check_record(std::string_view line, int line_no) const {
  std::vector<Fault> out;
  RecordCheck(lang_, blocked_, not_answer_, line_no, out).run(line);
  return out;
}

// Shorthand for callers who only set a minimum length; the other options keep their defaults and
// no figures are returned.
std::vector<Fault> LevelValidator::check_list(std::istream& in, int min_levels) const {
  ListCheckOptions o;
  o.min_levels = min_levels;
  return check_list(in, o);
}

namespace {

// Sorts the wheel's letters but keeps repeats, so wheels that differ only in order get the same
// key: STONE and TONES both give ENOST. Nothing is returned when the grid field or its letters
// cannot be read.
std::optional<std::u32string> letter_set_of(const board::lev_word& rec) {
  auto grid = board::parse_grid_field(rec.o);
  if (!grid) return std::nullopt;
  auto cps = text::decode(grid.value->letters);
  if (!cps) return std::nullopt;
  std::sort(cps->begin(), cps->end());
  return cps;
}

// Totals for one level, not averages; add_curve_blocks does the dividing. A line that cannot be
// parsed keeps all zeros.
struct LevelShape {
  int letters = 0, words = 0, longest = 0, long_words = 0, answer_letters = 0;
};

// A record's answers, across then down.
std::vector<std::string> answers_of_record(const board::lev_word& rec) {
  std::vector<std::string> ws;
  for (const auto* list : {&rec.a, &rec.d}) {
    // The word is the text before the first separator. If there is none, find gives npos and the
    // whole entry is taken, so a broken entry does no harm here.
    for (const auto& e : *list) ws.push_back(e.substr(0, e.find(board::kFieldSeparator)));
  }
  return ws;
}

// The checks against the other lists and data: the bonus dictionary, the word forms and the main
// list's letter sets.
void check_against_other_lists(const board::lev_word& rec, const std::vector<std::string>& ws,
                               const ListCheckOptions& options, int n, std::vector<Fault>& out) {
  // Each of the three checks runs only when its data was supplied; a null pointer turns it off.
  if (options.dictionary) {
    for (const auto& w : ws) {
      if (!options.dictionary->count(w)) {
        out.push_back(Fault{n, "dictionary", "word " + w + " is not in the bonus dictionary"});
      }
    }
  }
  if (options.forms) {
    for (const auto& w : ws) {
      std::string lower = w;
      // The cast is needed because std::tolower is undefined for negative values, which bytes
      // above 127 have where char is signed.
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (auto why = options.forms->junk_fault(lower)) {
        out.push_back(Fault{n, "junk", "word " + w + " is no headword and no regular form of one: " + *why});
      }
    }
  }
  if (options.other_letter_sets) {
    if (auto letters = letter_set_of(rec)) {
      auto it = options.other_letter_sets->find(*letters);
      if (it != options.other_letter_sets->end()) {
        out.push_back(Fault{n, "main-letters", "letters " + text::encode(*letters) +
                                                   " are those of line " + std::to_string(it->second) +
                                                   " of the main list"});
      }
    }
  }
}

// The level's shape for the difficulty curve; counts each answer's use.
LevelShape shape_of(const board::lev_word& rec, const std::vector<std::string>& ws, ListFigures& fig) {
  LevelShape shape;
  if (auto grid = board::parse_grid_field(rec.o)) {
    shape.letters = static_cast<int>(text::length(grid.value->letters).value_or(0));
  }
  shape.words = static_cast<int>(ws.size());
  for (const auto& w : ws) {
    // A word that does not decode counts as length 0 rather than ending the count.
    int len = static_cast<int>(text::length(w).value_or(0));
    shape.longest = std::max(shape.longest, len);
    shape.answer_letters += len;
    if (len >= 6) ++shape.long_words;
    ++fig.answer_uses[w];
  }
  return shape;
}

// Near-duplicate pairs through an index of the levels each answer is in.
void check_near_duplicates(const std::vector<std::vector<std::string>>& answers_of, int n, ListFigures& fig,
                           std::vector<Fault>& out) {
  // Maps each answer to the levels that hold it, so a level is compared only with levels it shares
  // a word with, not with the whole list.
  std::unordered_map<std::string, std::vector<int>> levels_with;
  // Whole-number division: a list shorter than kNearDuplicateEvery is allowed no pairs at all.
  int allowed = n / kNearDuplicateEvery;
  for (int level = 0; level < static_cast<int>(answers_of.size()); ++level) {
    std::unordered_map<int, int> shared;
    for (const auto& w : answers_of[level]) {
      auto& with = levels_with[w];
      for (int earlier : with) ++shared[earlier];
      with.push_back(level);
    }
    // A hash map has no fixed order. Sorting by earlier level matters because the running count
    // below decides which pairs go over the allowance.
    std::vector<std::pair<int, int>> pairs(shared.begin(), shared.end());
    std::sort(pairs.begin(), pairs.end());
    for (auto [earlier, k] : pairs) {
      int a = static_cast<int>(answers_of[level].size()), b = static_cast<int>(answers_of[earlier].size());
      if (!near_duplicate(k, a, b)) continue;
      ++fig.near_duplicate_pairs;
      std::string what = "shares " + std::to_string(k) + " of its " + std::to_string(a) + " answers with line " +
                         std::to_string(earlier + 1) + " (" + std::to_string(b) + " answers)";
      // A pair too close together is always a fault, and it uses up the allowance as well. Pairs
      // further apart are reported only once the count passes it: with 2 allowed, the third pair
      // found is the first to be reported.
      if (level - earlier <= kNearDuplicateGap) {
        out.push_back(Fault{level + 1, "near-duplicate", what + ", within " + std::to_string(kNearDuplicateGap) + " levels"});
      } else if (fig.near_duplicate_pairs > allowed) {
        out.push_back(Fault{level + 1, "near-duplicate", what + "; the list may have " + std::to_string(allowed) +
                                                             " such pairs (one per " + std::to_string(kNearDuplicateEvery) + " levels)"});
      }
    }
  }
}

// The difficulty curve: the shapes' averages over each block of levels.
void add_curve_blocks(const std::vector<LevelShape>& shapes, ListFigures& fig) {
  for (int first = 0; first < static_cast<int>(shapes.size()); first += kCurveBlock) {
    int last = std::min(static_cast<int>(shapes.size()), first + kCurveBlock);
    BlockAverages b;
    // first and last become line numbers counted from 1, both inclusive; the exclusive end of the
    // loop already equals the last line's number.
    b.first = first + 1;
    b.last = last;
    int answers = 0, long_words = 0;
    for (int k = first; k < last; ++k) {
      b.answer_letters += shapes[k].answer_letters;
      b.letters += shapes[k].letters;
      b.words += shapes[k].words;
      b.longest += shapes[k].longest;
      answers += shapes[k].words;
      long_words += shapes[k].long_words;
    }
    double count = last - first;
    // These three are averages per level, and lines that could not be parsed count as levels with
    // zeros.
    b.letters /= count, b.words /= count, b.longest /= count;
    b.long_share = answers ? static_cast<double>(long_words) / answers : 0;
    // Averaged per answer, so levels with more words weigh more: 4 answers of 16 letters and 8
    // answers of 40 give 56 / 12, about 4.67, not the 4.5 of averaging the two levels. A block
    // with no answers gives 0 instead of a division by zero.
    b.answer_letters = answers ? b.answer_letters / answers : 0;
    fig.blocks.push_back(b);
  }
}

// The climb from block to block (a last block shorter than the others is left out: its
// figures are those of a few levels).
void check_curve(const std::vector<BlockAverages>& blocks, std::vector<Fault>& out) {
  auto full = [&](std::size_t i) { return blocks[i].last - blocks[i].first + 1 == kCurveBlock; };
  auto fault = [&](std::size_t i, std::string what) {
    char range[40];
    std::snprintf(range, sizeof range, "levels %d-%d", blocks[i].first, blocks[i].last);
    out.push_back(Fault{blocks[i].first, "curve", std::string(range) + ": " + what});
  };
  // Starts at the second block, as each is compared with the one before. Only the last block can
  // be short, so stopping at the first that is not full leaves out nothing else.
  for (std::size_t i = 1; i < blocks.size() && full(i); ++i) {
    const auto &a = blocks[i - 1], &b = blocks[i];
    char buf[160];
    if (b.answer_letters < a.answer_letters) {
      std::snprintf(buf, sizeof buf, "mean answer letters fall from %.3f to %.3f", a.answer_letters, b.answer_letters);
      fault(i, buf);
    }
    if (b.long_share < a.long_share) {
      std::snprintf(buf, sizeof buf, "the share of answers of 6 letters or more falls from %.1f%% to %.1f%%",
                    100 * a.long_share, 100 * b.long_share);
      fault(i, buf);
    }
    // Unlike the two figures above, words per level may dip between blocks by up to
    // kCurveWordsDrop.
    if (b.words < a.words - kCurveWordsDrop) {
      std::snprintf(buf, sizeof buf, "words per level fall from %.2f to %.2f", a.words, b.words);
      fault(i, buf);
    }
    // Neighbouring blocks may be level, but over two steps both figures must truly rise. Means of
    // 4.5, 4.5, 4.6 pass, while 4.5, 4.5, 4.5 are reported at the third block.
    if (i >= 2) {
      const auto& c = blocks[i - 2];
      if (!(b.answer_letters > c.answer_letters) || !(b.long_share > c.long_share)) {
        std::snprintf(buf, sizeof buf, "no rise over 1,000 levels (answer letters %.3f to %.3f, long %.1f%% to %.1f%%)",
                      c.answer_letters, b.answer_letters, 100 * c.long_share, 100 * b.long_share);
        fault(i, buf);
      }
    }
  }
}

}  // namespace

// Gives each letter set the line it first appears on, since emplace leaves an existing entry
// alone. Lines that do not parse are skipped but still counted, so the numbers match the input.
std::unordered_map<std::u32string, int> read_letter_sets(std::istream& in) {
  std::unordered_map<std::u32string, int> sets;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto parsed = board::parse_lev_word(line);
    if (!parsed) continue;
    if (auto key = letter_set_of(*parsed.record)) sets.emplace(std::move(*key), n);
  }
  return sets;
}

// Faults of single lines come first in line order, and those found by comparing levels follow, so
// the result as a whole is not sorted by line. figures may be null.
std::vector<Fault> LevelValidator::check_list(std::istream& in, const ListCheckOptions& options,
                                             ListFigures* figures) const {
  const int min_levels = options.min_levels;
  std::vector<Fault> out;
  ListFigures local;
  ListFigures& fig = figures ? *figures : local;
  // Clears what the caller's object held before, so counts from an earlier list are not added to.
  fig = ListFigures{};
  std::vector<std::vector<std::string>> answers_of;  // per line, for the near-duplicate pairs
  std::vector<LevelShape> shapes;
  std::unordered_map<std::string, int> seen_words;  // sorted answer set -> first line
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') {
      out.push_back(Fault{n, "line-end", "line ends with a carriage return"});
      // Removed before the record is checked; otherwise this one character would bring a second
      // fault from RecordCheck.
      line.pop_back();
    }
    std::size_t faults_before = out.size();
    RecordCheck(lang_, blocked_, not_answer_, n, out).run(line);
    for (std::size_t k = faults_before; k < out.size(); ++k) {
      if (out[k].rule == "covered") {
        ++fig.covered;
        // Counts levels, not words: one covered word is enough, and more in the same level add
        // nothing.
        break;
      }
    }
    // Both vectors get an entry for every line, even one that fails to parse, so index k always
    // stands for line k + 1.
    answers_of.emplace_back();
    shapes.emplace_back();
    auto parsed = board::parse_lev_word(line);
    // Only lines that do not parse are left out; a record with faults in its words or grid still
    // takes part in the list checks.
    if (!parsed) continue;
    std::vector<std::string> ws = answers_of_record(*parsed.record);
    check_against_other_lists(*parsed.record, ws, options, n, out);
    shapes.back() = shape_of(*parsed.record, ws, fig);
    answers_of.back() = ws;
    std::sort(ws.begin(), ws.end());
    std::string key;
    // Sorting makes the key independent of order and direction, and the space keeps words apart:
    // AB, C and A, BC would otherwise give the same key.
    for (const auto& w : ws) key += w + ' ';
    auto [it, fresh] = seen_words.emplace(key, n);
    // The first line with these words stays in the map, so a third copy is also reported against
    // the first.
    if (!fresh) {
      out.push_back(Fault{n, "repeat", "same words as line " + std::to_string(it->second)});
    }
  }
  fig.levels = n;
  check_near_duplicates(answers_of, n, fig, out);
  add_curve_blocks(shapes, fig);
  // The block figures are worked out either way; the option only decides whether a curve that
  // falls counts as a fault.
  if (options.curve) check_curve(fig.blocks, out);
  // A minimum of 0 or less turns this off. The fault carries the last line's number, which is 0
  // for empty input.
  if (min_levels > 0 && n < min_levels) {
    out.push_back(Fault{n, "count", "the list has " + std::to_string(n) + " levels, expected at least " +
                                        std::to_string(min_levels)});
  }
  return out;
}

}  // namespace levels
