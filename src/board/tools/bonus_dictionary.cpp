/*
 * Writes, checks and reads the bonus-word file. The writer sorts and removes repeats by the same
 * byte comparison that the check applies between neighbouring lines, so the order it produces is
 * the order the check accepts. The check gathers faults with their line numbers and goes on to the
 * end, while the reader just collects words without judging them.
 */
#include "board/tools/bonus_dictionary.h"

#include <algorithm>
#include <cstdio>

#include "board/tools/vocabulary.h"

namespace levels {

void write_bonus_dictionary(std::ostream& out, const std::vector<std::string>& header,
                            std::vector<std::u32string> words) {
  std::vector<std::string> utf8;
  utf8.reserve(words.size());
  for (const auto& w : words) utf8.push_back(text::encode(w));
  std::sort(utf8.begin(), utf8.end());
  // std::unique drops only neighbouring repeats, so the sort must come first.
  utf8.erase(std::unique(utf8.begin(), utf8.end()), utf8.end());
  for (const auto& h : header) out << "# " << h << '\n';
  for (const auto& w : utf8) out << w << '\n';
}

std::vector<Fault> check_bonus_dictionary(std::istream& in, Language lang, const Blocklist& blocked) {
  std::vector<Fault> out;
  std::string line, previous;
  bool words_started = false;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    auto fault = [&](const char* rule, std::string detail) {
      out.push_back(Fault{n, rule, std::move(detail)});
    };
    if (!line.empty() && line[0] == '#') {
      if (words_started) fault("dict-comment", "a comment line after the first word");
      continue;
    }
    // An empty line counts as a word too: it ends the header and is reported for its length.
    words_started = true;
    auto cps = text::decode(line);
    if (!cps) {
      fault("dict-utf8", "the line is not well-formed UTF-8");
      // Leaves `previous` alone, so the next word is compared with the last line that decoded.
      continue;
    }
    bool letters_ok = true;
    for (char32_t c : *cps) {
      if (text::is_lower_letter(c)) {
        fault("dict-case", "word " + line + " has the lower-case letter " + text::encode(c));
        letters_ok = false;
        break;
      }
      if (!in_alphabet(c, lang)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
        fault("dict-alphabet", "word " + line + " has " + buf + ", not a letter of the alphabet");
        letters_ok = false;
        break;
      }
    }
    int len = static_cast<int>(cps->size());
    if (len < kMinWordLetters || len > kMaxWordLetters) {
      fault("dict-length", "word " + line + " has " + std::to_string(len) + " letters, expected " +
                               std::to_string(kMinWordLetters) + " to " + std::to_string(kMaxWordLetters));
    }
    // Each word is compared with the line just before it, even a misplaced one: in CAB, ABC, BAD
    // only ABC is reported.
    if (!previous.empty() && !(previous < line)) {
      fault("dict-order", line == previous ? "word " + line + " is repeated"
                                           : "word " + line + " comes after " + previous);
    }
    if (letters_ok && blocked.blocks(*cps)) fault("offensive", "word " + line + " is on the deny tier \"never\"");
    previous = line;
  }
  return out;
}

// Accepts words in any order and comments anywhere, and drops a final '\r' so that words from a
// file with CRLF line ends still match.
std::unordered_set<std::string> read_bonus_dictionary(std::istream& in) {
  std::unordered_set<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    words.insert(line);
  }
  return words;
}

}  // namespace levels
