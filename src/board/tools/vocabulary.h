#pragma once
// The answer-word pool of one language, built from the fetched word data: common words only,
// upper-cased in the language's mapping, each with a commonness rank used for difficulty.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/tools/blocklist.h"
#include "board/tools/language.h"

namespace levels {

struct VocabWord {
  std::u32string text;  // upper case
  std::string utf8;
  double count = 0;        // occurrences in the frequency source
  double commonness = 0;   // 0 for the most frequent word of its length, 1 for the rarest
  bool late = false;       // common enough only for the late levels (see LevelPlan::late_words)
  // Rank among the most frequent spoken words, 1 = most frequent, 0 unknown: English SUBTLEX's
  // (case merged), Turkish the subtitle list's.
  int spoken_rank = 0;
  // Outside the language's everyday words as a player meets them (English: not among the 20,000
  // most frequent SUBTLEX entries, every entry counted, names too, case merged). Such a word is
  // only ever a level's base word, and those keep to a share of the answer uses
  // (CurveValues::rare_share).
  bool rare = false;
};

/// What one source file gave: lines (or entries) read, malformed ones skipped, words kept.
struct SourceSummary {
  std::string name;
  std::size_t entries = 0;
  std::size_t malformed = 0;
};

struct Vocabulary {
  Language lang = Language::English;
  std::vector<VocabWord> words;  // most frequent first
  std::vector<SourceSummary> sources;
};

struct VocabularyResult {
  std::optional<Vocabulary> vocab;
  std::string error;
};

inline constexpr int kMinWordLetters = 3;
inline constexpr int kMaxWordLetters = 8;

struct VocabularyOptions {
  // Turkish: add the corpus's common word forms and the subtitle list's words to the roots; the
  // forms rule (board/tools/turkish_forms.h) keeps those that are regular forms of a root.
  bool turkish_forms = false;
};

/// Reads the cache laid out by scripts/fetch-word-data.sh. A missing file gives an error that
/// names the script to run.
VocabularyResult load_vocabulary(Language lang, const std::filesystem::path& cache,
                                 const Blocklist& blocked, const VocabularyOptions& options = {});

/// The bonus-word pool of one language: every real word of 3 to 8 letters the word data knows,
/// without frequency limits (English: the Debian spelling lists' lower-case words, US and UK,
/// but for the junk forms WordNet shows up;
/// Turkish: dictionary roots of any part of speech that hunspell-tr lists in lower case).
/// Deny lists applied; upper case, unsorted.
struct DictionaryWordsResult {
  std::vector<std::u32string> words;
  std::vector<SourceSummary> sources;
  std::string error;  // empty when the data was read
};
DictionaryWordsResult load_dictionary_words(Language lang, const std::filesystem::path& cache,
                                            const Blocklist& blocked);

/// A hand-made list: "word count" per line (count optional), for small test vocabularies.
VocabularyResult load_plain_vocabulary(Language lang, const std::filesystem::path& file,
                                       const Blocklist& blocked);

/// A source word (lower case) as an answer: in the language's alphabet, written as the wheel
/// writes it, 3 to 8 letters with a vowel; nothing otherwise.
std::optional<std::u32string> answer_form(std::string_view lower, Language lang);

/// Sorts by count and fills in the commonness of each word within its length.
void rank_vocabulary(Vocabulary& v);

}  // namespace levels
