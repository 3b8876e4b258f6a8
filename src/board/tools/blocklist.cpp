/*
 * Keeps refused words in two sets and tells whether a given word is refused. Entries are
 * upper-cased with the language's mapping as a file is loaded, while blocks() compares code points
 * as they come, so its callers must pass words upper-cased the same way. Loading adds to the sets
 * and clears nothing, so several files build up in one object.
 */
#include "board/tools/blocklist.h"

#include <fstream>

namespace levels {

namespace {

constexpr std::u32string_view kEnglishEndings[] = {U"S", U"ES", U"ED", U"D", U"ING", U"ER", U"ERS", U"Y"};
constexpr std::u32string_view kTurkishEndings[] = {U"LER", U"LAR", U"I", U"İ", U"U", U"Ü", U"E", U"A"};

}  // namespace

bool Blocklist::load_folder(const std::filesystem::path& folder, std::string* error) {
  const std::string code(language_code(lang_));
  for (const char* stem : {"naughty-", "extra-"}) {
    if (!load_file(folder / (std::string(stem) + code + ".txt"), error)) return false;
  }
  return true;
}

bool Blocklist::load_file(const std::filesystem::path& p, std::string* error) {
  std::ifstream in(p);
  if (!in) {
    if (error) *error = "cannot read deny list " + p.string();
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    // Must come before the test for '!': with "\r\n" line ends the '\r' would otherwise hide the
    // mark.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    bool exact = line.back() == '!';
    if (exact) line.pop_back();
    auto cps = text::decode(text::to_upper(line, text_lang(lang_)));
    if (!cps) continue;
    if (exact) {
      exact_.insert(*cps);
    } else {
      add(*cps);
    }
  }
  return true;
}

void Blocklist::add(std::u32string_view upper_word) { words_.emplace(upper_word); }

bool Blocklist::blocks(std::u32string_view w) const {
  if (words_.count(std::u32string(w)) || exact_.count(std::u32string(w))) return true;
  // Looks for stems in words_ alone, so an entry of exact_ does not match with an ending. With the
  // entry CAT, CATS is refused: its 4 letters meet 1 + 3, and CAT is left once S is cut.
  auto check_endings = [&](auto& endings) {
    for (std::u32string_view end : endings) {
      // Stems under three letters would catch ordinary words ("AMA" from "AM").
      if (w.size() >= end.size() + 3 && w.substr(w.size() - end.size()) == end &&
          words_.count(std::u32string(w.substr(0, w.size() - end.size())))) {
        return true;
      }
    }
    return false;
  };
  return lang_ == Language::English ? check_endings(kEnglishEndings)
                                    : check_endings(kTurkishEndings);
}

}  // namespace levels
