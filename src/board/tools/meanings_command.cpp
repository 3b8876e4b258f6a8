/*
 * Turns command options into a meanings file for one language. The run picks a sense source, loads
 * the sense filter and reads the word lists, then hands the dictionary words and the level answers
 * together to `build_meanings`. The build is written out first, and the same build then feeds a
 * coverage report on stderr. Inputs are loaded before the output step, so an unreadable one ends
 * the run before anything is written.
 */
#include "board/tools/meanings_command.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <unordered_set>
#include <vector>

#include "board/lev_word.h"
#include "board/tools/command_output.h"
#include "board/tools/meanings_file.h"

namespace levels {

namespace {

constexpr std::size_t kCommonest = 5000;

// The default stands in only for an absent key; an option given with an empty value comes back
// empty.
std::string opt(const std::map<std::string, std::string>& opts, const std::string& k, const std::string& def) {
  auto it = opts.find(k);
  return it == opts.end() ? def : it->second;
}

// Empty pieces are dropped, so "a,,b," gives "a" and "b", and an empty string gives no paths at
// all.
std::vector<std::string> split_commas(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t start = 0; start < s.size();) {
    std::size_t end = s.find(',', start);
    if (end == std::string::npos) end = s.size();
    if (end > start) out.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The first field of each line that is not blank or a '#' comment.
bool read_word_lines(const std::string& path, std::vector<std::string>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    // Binary mode leaves the '\r' of a CRLF line in place. It has to go before the blank test, or
    // an empty CRLF line would count as a word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    out.push_back(line.substr(0, line.find_first_of(" \t")));
  }
  return true;
}

// Every answer of the level lists, once.
bool read_answers(const std::string& files, std::vector<std::string>& out) {
  // Shared by all the files, so an answer repeated in a later file is skipped and `out` keeps the
  // order of first appearance.
  std::unordered_set<std::string> seen;
  for (const auto& path : split_commas(files)) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", path.c_str());
      return false;
    }
    for (std::string line; std::getline(in, line);) {
      auto rec = board::parse_lev_word(line);
      if (!rec) continue;
      for (const auto* list : {&rec.record->a, &rec.record->d})
        for (const auto& entry : *list)
          if (auto e = board::parse_word_entry(entry); e && seen.insert(e.value->word).second) out.push_back(e.value->word);
    }
  }
  return true;
}

// A percentage, 1 of 4 giving 25; an empty list gives 0 instead of dividing by zero.
double share(std::size_t part, std::size_t whole) { return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0; }

void report(const MeaningsBuild& b, const std::vector<std::string>& answers, const std::vector<std::string>& dict,
            const std::vector<std::string>& common, Language lang, std::size_t missing) {
  // Counts entries, not distinct words, so that the result compares with the list's own size.
  auto covered = [&](const std::vector<std::string>& words) {
    std::size_t n = 0;
    for (const auto& w : words) n += b.covered.count(w);
    return n;
  };
  std::unordered_set<std::string> in_dict(dict.begin(), dict.end());
  std::vector<std::string> top;  // the dictionary's commonest words, most frequent first
  std::unordered_set<std::string> taken;
  for (const auto& w : common) {
    // Upper-cased by the language's rules before the lookup, as dictionary words are compared just
    // as they were read. `taken` then keeps two spellings that differ only in case from filling
    // two places.
    std::string u = upper_word(w, lang);
    if (top.size() < kCommonest && in_dict.count(u) && taken.insert(u).second) top.push_back(u);
  }
  std::fprintf(stderr, "entries: %zu headwords, %zu forms linked to a headword; %zu senses filtered\n", b.heads, b.links,
               b.filtered_senses);
  std::fprintf(stderr, "answers with a sense: %zu of %zu (%.2f%%)\n", covered(answers), answers.size(),
               share(covered(answers), answers.size()));
  std::fprintf(stderr, "dictionary words with a sense: %zu of %zu (%.2f%%)\n", covered(dict), dict.size(),
               share(covered(dict), dict.size()));
  if (!top.empty())
    std::fprintf(stderr, "commonest %zu dictionary words with a sense: %zu (%.2f%%)\n", top.size(), covered(top),
                 share(covered(top), top.size()));
  std::fprintf(stderr, "words whose every sense is filtered: %zu\n", b.filtered_out_words.size());
  // Each word is stored with a space on both sides, so the search matches whole words: " AT " is
  // not found inside " CAT ". This also keeps a common word that is an answer too from being named
  // twice.
  std::string list;
  std::size_t listed = 0;
  // The cast adds const to the first pointer so that both list elements have one type, which the
  // braced list needs.
  for (const std::vector<std::string>* words : {static_cast<const std::vector<std::string>*>(&top), &answers})
    for (const auto& w : *words)
      if (listed < missing && !b.covered.count(w) && list.find(" " + w + " ") == std::string::npos) {
        list += " " + w + " ";
        ++listed;
      }
  std::fprintf(stderr, "without a sense (commonest first, then answers):%s\n", list.c_str());
}

}  // namespace

// Returns 0 on success, 2 for bad options or unreadable input, and otherwise the code of the
// failed write.
int run_meanings_command(const std::map<std::string, std::string>& opts) {
  auto lang = language_from_code(opt(opts, "lang", ""));
  const std::string words_file = opt(opts, "words", ""), levels = opt(opts, "levels", "");
  if (!lang || words_file.empty() || levels.empty()) {
    std::fprintf(stderr, "usage:\n%s", kMeaningsUsage);
    return 2;
  }
  // Past this check the language is one of two, which lets the choice of reader below treat "not
  // English" as Turkish.
  if (*lang != Language::English && *lang != Language::Turkish) {
    std::fprintf(stderr, "meanings: no free sense source for %s (English: WordNet; Turkish: KeNet)\n",
                 opt(opts, "lang", "").c_str());
    return 2;
  }
  const std::filesystem::path data = opt(opts, "data", ".cache/word-data");
  LexiconResult lex = *lang == Language::English
                          ? read_wordnet(data / "debian" / "wordnet")
                          : read_kenet(data / "nlptoolkit-wordnet" / "turkish_wordnet.xml", opt(opts, "stems", ""));
  if (!lex.error.empty()) {
    std::fprintf(stderr, "%s\n", lex.error.c_str());
    return 2;
  }
  SenseFilter filter(*lang);
  std::string error;
  // The rewordings load only if the first load succeeds, so `error` comes from whichever step
  // failed first.
  if (!filter.load(opt(opts, "deny", "assets/levels/deny"), opt(opts, "gloss-filter", ""), &error) ||
      !filter.load_rewordings(opt(opts, "rewordings", ""), &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  std::vector<std::string> dict, answers, common;
  if (!read_word_lines(words_file, dict)) {
    std::fprintf(stderr, "cannot read %s\n", words_file.c_str());
    return 2;
  }
  // `read_answers` has already printed which file failed.
  if (!read_answers(levels, answers)) return 2;
  const std::string common_file = opt(opts, "common", "");
  // The frequency list is optional and serves the report alone; without it `top` stays empty and
  // its line is left out.
  if (!common_file.empty() && !read_word_lines(common_file, common)) {
    std::fprintf(stderr, "cannot read %s\n", common_file.c_str());
    return 2;
  }
  std::vector<std::string> words = dict;
  words.insert(words.end(), answers.begin(), answers.end());
  MeaningsBuild build = build_meanings(lex.lexicon, filter, words);

  const int written = write_command_output(opt(opts, "out", ""), [&](std::ostream& out) {
    const bool english = *lang == Language::English;
    write_meanings(out, english ? "WordNet 3.0, Princeton University" : "KeNet, Turkish WordNet",
                   {std::string("Meanings (") + (english ? "English" : "Turkish") +
                        "), made by wordgame-levels meanings for the answers and bonus words; sources in SOURCES.md.",
                    english ? "WordNet 3.0 (Debian wordnet-base, WordNet licence); senses ordered by cntlist.rev counts."
                            : "KeNet (npm nlptoolkit-wordnet 1.0.7, ISC), in its sense order; stems by hunspell-tr."},
                   build);
  });
  if (written != 0) return written;
  // Text that is not a number reads as 0. Negative values are clamped to 0 below, since -1 cast to
  // `std::size_t` would become a huge limit and list every uncovered word.
  long long missing = std::atoll(opt(opts, "missing", "20").c_str());
  report(build, answers, dict, common, *lang, missing > 0 ? static_cast<std::size_t>(missing) : 0);
  return 0;
}

}  // namespace levels
