#pragma once
// Which English words are words: WordNet's lemmas with their parts of speech, its lists of
// irregular forms (KNIVES, MICE, WENT) and the regular inflections English spells from a lemma
// (-S/-ES/-IES, -ED/-D/-IED, -ING, -ER/-EST). A word that looks like an inflection but is none
// is junk: a regular ending where the language uses an irregular form (KNIFES, MOUSES, HIDED),
// an ending on a word that takes none (HIMS, SHES, PRETTIES), a misspelt ending (DRYS) or an
// ending on a two-letter word (HES, PIS). Words WordNet does not hold (AMONG, OOPS) count as
// headwords when nothing marks them as such a form. All words are lower-case ASCII.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace levels {

/// WordNet's part-of-speech letters: n noun, v verb, a adjective, r adverb.
enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };

struct FormVerdict {
  enum class Kind { Headword, Irregular, Inflection, Junk };
  Kind kind = Kind::Headword;
  std::string base;    // an inflection's lemma, or the word a junk ending sits on
  std::string detail;  // for junk: why, for a fault report
  std::string irregular;  // for a regularised form: the irregular one English uses (KNIVES)
  // An inflection whose part of speech the base is used in (WordNet tags a sense of it in its
  // corpus): WALKS, CITIES; not OFFS, GREATS, EVENS (OFF, GREAT and EVEN are seldom nouns or verbs).
  bool used_sense = true;
  bool compared = false;  // an inflection by -ER or -EST (TALLER, LIKEST)
};

class WordForms {
 public:
  /// Reads index.{noun,verb,adj,adv} and {noun,verb,adj,adv}.exc of a WordNet "dict" folder;
  /// nothing and a message when one is missing.
  static std::optional<WordForms> load(const std::filesystem::path& wordnet_dir, std::string* error);

  /// Decides a regular form beside an irregular one (DWARFS beside DWARVES, CAMERAS beside
  /// CAMERAE): true keeps the regular one a word. Without it the irregular form is the word.
  void set_prefer_regular(std::function<bool(const std::string& regular, const std::string& irregular)> f) {
    prefer_regular_ = std::move(f);
  }

  FormVerdict classify(std::string_view word) const;

  /// Why `word` is junk (see the class comment), or nothing when it is a word.
  std::optional<std::string> junk_fault(std::string_view word) const;

  /// The regular forms of `lemma` as part of speech `pos`, as English spells them.
  static std::vector<std::string> regular_forms(std::string_view lemma, PartOfSpeech pos);

  /// The irregular forms WordNet lists for a lemma as this part of speech (KNIFE noun: KNIVES).
  const std::vector<std::string>* irregular_forms(const std::string& lemma, PartOfSpeech pos) const;

  bool is_lemma(const std::string& w) const { return lemmas_.count(w) > 0; }

  /// Senses of `w` as part of speech `p` that WordNet's corpus tags; -1 when `w` is no such lemma.
  int tagged_senses(const std::string& w, PartOfSpeech p) const {
    auto it = lemmas_.find(w);
    return it == lemmas_.end() ? -1 : it->second.tagged[static_cast<int>(p)];
  }

 private:
  struct Lemma {
    // Senses tagged in WordNet's corpus, per part of speech; -1 when the word is not that part.
    int tagged[4] = {-1, -1, -1, -1};
  };
  std::unordered_map<std::string, Lemma> lemmas_;
  std::unordered_map<std::string, std::vector<std::pair<PartOfSpeech, std::string>>> irregular_;  // form -> (pos, lemma)
  std::unordered_map<std::string, std::vector<std::string>> irregular_of_[4];                    // lemma -> forms
  std::function<bool(const std::string&, const std::string&)> prefer_regular_;
};

/// The default WordNet folder: the word-data cache's copy, else the system's (Debian wordnet-base).
std::filesystem::path default_wordnet_dir(const std::filesystem::path& cache);

}  // namespace levels
