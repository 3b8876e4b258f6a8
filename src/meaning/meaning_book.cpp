/*
 * Turns a meanings file into an index of line offsets and answers look-ups from it. parse takes
 * over the text, records where each entry's word and line end lie, then sorts the records and
 * drops repeats, which the binary search in line_of relies on. find takes the rest of the matching
 * line, follows at most one link to a headword, and has fill_from_groups cut the senses out of it.
 * All results are views into the book's own text.
 */
#include "meaning/meaning_book.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view kSourceLine = "# source: ";

// The next tab-separated field of `rest` (consumed from it).
std::string_view next_field(std::string_view& rest) {
  std::size_t tab = rest.find('\t');
  std::string_view f = rest.substr(0, tab);
  // Without a tab the field is all that was left and rest becomes empty, so a further call returns
  // an empty field.
  rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
  return f;
}

// Fills `m` from the groups of a headword's line: the group of part `pos`, or the first for '*'.
bool fill_from_groups(std::string_view rest, char pos, Meaning& m) {
  while (!rest.empty()) {
    std::string_view p = next_field(rest);
    std::string_view glosses = next_field(rest);
    if (p.size() != 1 || glosses.empty()) return false;
    // Both fields of the group are already consumed here, so the loop goes on with the next part
    // of speech.
    if (pos != '*' && p[0] != pos) continue;
    m.pos = p[0];
    m.sense_count = 0;
    // Senses past kMeaningSenses are dropped: "a|b|c|d" gives a, b and c.
    while (!glosses.empty() && m.sense_count < kMeaningSenses) {
      std::size_t bar = glosses.find('|');
      m.senses[m.sense_count++] = glosses.substr(0, bar);
      glosses = bar == std::string_view::npos ? std::string_view() : glosses.substr(bar + 1);
    }
    return m.sense_count > 0;
  }
  return false;
}

}  // namespace

std::shared_ptr<const MeaningBook> MeaningBook::parse(std::string text, int32_t* dropped) {
  auto book = std::make_shared<MeaningBook>();
  // The text moves into the book before any view or offset is taken, because source_ must point
  // into the book's own string.
  book->text_ = std::move(text);
  const std::string_view all(book->text_);
  int32_t bad = 0;
  std::size_t source_at = std::string_view::npos, source_len = 0;
  for (std::size_t at = 0; at < all.size();) {
    std::size_t nl = all.find('\n', at);
    if (nl == std::string_view::npos) nl = all.size();
    std::size_t end = nl;
    if (end > at && all[end - 1] == '\r') --end;
    std::string_view line = all.substr(at, end - at);
    if (line.rfind(kSourceLine, 0) == 0) {
      source_at = at + kSourceLine.size();
      source_len = line.size() - kSourceLine.size();
    } else if (!line.empty() && line[0] != '#') {
      std::size_t tab = line.find('\t');
      // An entry needs a word before the tab and at least one byte after it, so rest_of is never
      // empty and find may read rest[0] unchecked. The size test keeps the offsets within 32 bits.
      if (tab == 0 || tab == std::string_view::npos || tab + 1 >= line.size() || all.size() > UINT32_MAX) {
        ++bad;
      } else {
        book->lines_.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(tab), static_cast<uint32_t>(end)});
      }
    }
    at = nl + 1;
  }
  if (source_at != std::string_view::npos) book->source_ = all.substr(source_at, source_len);
  auto& lines = book->lines_;
  auto less = [&](const Line& a, const Line& b) { return book->word_of(a) < book->word_of(b); };
  // The sort is stable, so of several lines with the same word the first in the file stays first
  // and is the one unique keeps. The others count as dropped.
  if (!std::is_sorted(lines.begin(), lines.end(), less)) std::stable_sort(lines.begin(), lines.end(), less);
  auto same = [&](const Line& a, const Line& b) { return book->word_of(a) == book->word_of(b); };
  const std::size_t before = lines.size();
  lines.erase(std::unique(lines.begin(), lines.end(), same), lines.end());
  bad += static_cast<int32_t>(before - lines.size());
  if (dropped) *dropped = bad;
  return book;
}

std::string_view MeaningBook::rest_of(const Line& l) const {
  // Skips the word and its tab: for "CAT<tab>n<tab>pet" at offset 10, word_len is 3 and end is 19,
  // so the rest is the 5 bytes from 14.
  return std::string_view(text_).substr(l.begin + l.word_len + 1, l.end - (l.begin + l.word_len + 1));
}

const MeaningBook::Line* MeaningBook::line_of(std::string_view word) const {
  auto it = std::lower_bound(lines_.begin(), lines_.end(), word,
                             [&](const Line& l, std::string_view w) { return word_of(l) < w; });
  return it != lines_.end() && word_of(*it) == word ? &*it : nullptr;
}

std::optional<Meaning> MeaningBook::find(std::string_view word) const {
  const Line* line = line_of(word);
  if (!line) return std::nullopt;
  std::string_view rest = rest_of(*line);
  Meaning m;
  char pos = '*';
  if (rest[0] == '>') {
    // A form: ">HEAD <tab> p". A link leads to a headword, never to another link.
    std::string_view head = next_field(rest).substr(1);
    std::string_view p = next_field(rest);
    if (p.size() != 1) return std::nullopt;
    pos = p[0];
    line = line_of(head);
    if (!line) return std::nullopt;
    rest = rest_of(*line);
    // Refusing a second link bounds the look-up to two searches, even if two forms point at each
    // other.
    if (rest[0] == '>') return std::nullopt;
  }
  m.headword = word_of(*line);
  if (!fill_from_groups(rest, pos, m)) return std::nullopt;
  return m;
}

std::string_view part_of_speech_name(char pos) {
  switch (pos) {
    case 'n': return "noun";
    case 'v': return "verb";
    case 'a': return "adjective";
    case 'r': return "adverb";
    case 'c': return "conjunction";
    case 'i': return "interjection";
    case 'p': return "particle";
    case 'o': return "pronoun";
    default: return "";
  }
}

}  // namespace game
