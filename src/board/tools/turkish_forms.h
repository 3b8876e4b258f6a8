#pragma once
// Turkish word forms: which spelled forms are a dictionary root or a regular inflection of one.
// hunspell-tr (Debian) says which forms are spelled: its .aff gives each numbered flag one
// suffix that strips nothing and has no condition, so a form is an entry plus the suffix of one
// of its flags. The root dictionary (nlptoolkit-dictionary) says which roots there are and what
// they are (noun, adjective, verb, pronoun, function word) and how their stems change before a
// vowel (softening kitap -> kitabı, a dropped vowel ağız -> ağzı, a doubled consonant
// hak -> hakkı, a narrowed vowel bekle -> bekliyor). A form counts when it is a root plus an
// ending of the plural, possessive and case chain (nouns, adjectives, numbers) or of the common
// verb forms (verbs), and hunspell-tr spells it. Derived words (-lık, -cı, -sız) count only as
// roots of their own; suffixes and run-together phrases (DEKİ from DEK + İ, ANKİ) do not.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/tools/blocklist.h"
#include "board/tools/level_validator.h"

namespace levels {

/// hunspell-tr expanded: every entry with the suffixes of its flags, 2 to 8 letters (lower case,
/// UTF-8). Capitalised entries are proper names; their forms are kept apart, lower-cased.
struct HunspellForms {
  std::unordered_set<std::string> spelled;
  std::unordered_set<std::string> names;
};

/// Reads tr_TR.aff and tr_TR.dic; false with a message when one is missing or the .aff uses a
/// suffix rule this reader does not expand (a strip or a condition).
bool load_hunspell_forms(const std::filesystem::path& dic, const std::filesystem::path& aff,
                         HunspellForms& out, std::string* error);

/// The classes of a root dictionary line ("kitap CL_ISIM IS_SD").
struct TurkishRoot {
  std::u32string word;  // lower case
  bool nominal = false;    // noun, adjective, number or pronoun: takes the noun endings
  bool verb = false;       // takes the verb endings
  bool function = false;   // postposition, conjunction, interjection, determiner, question word
  bool name = false;       // also a proper name (IS_OA)
  bool noun = false;       // CL_ISIM
  bool abbreviation = false;
  bool header = false;
  bool soften = false;     // kitap -> kitab-ı, renk -> reng-i
  bool drop_vowel = false; // ağız -> ağz-ı
  bool double_last = false;// hak -> hakk-ı
  bool front_endings = false;  // saat -> saat-i: a back vowel with front endings
  bool verb_soften = false;    // git -> gid-iyor
  bool verb_narrow = false;    // bekle -> bekl-iyor
  bool verb_narrow_i = false;  // de -> di-yor, ye -> yi-yecek
};

/// Parses one line of the root dictionary; nullopt for a damaged line.
std::optional<TurkishRoot> parse_turkish_root(std::string_view line);

/// What a form is made of.
struct TurkishAnalysis {
  std::u32string root;
  std::u32string ending;  // empty for the root itself
};

class TurkishForms {
 public:
  /// `common_short_root`: whether a root of two letters is common enough to take endings (most
  /// two-letter roots are letters, notes and abbreviations: DO, RE, NÜ; EV, EL, SU are not).
  template <class CommonShortRoot>
  void add_root(const TurkishRoot& r, CommonShortRoot&& common_short_root) {
    if (r.word.size() == 2 && !has_own_forms(r.word) && !common_short_root(r)) return add_root_only(r);
    add_inflecting_root(r);
  }

  /// The root and ending when `lower` is a root or a regular inflection of one (lower case).
  /// Spelling is not checked here: ask hunspell-tr too.
  std::optional<TurkishAnalysis> analyse(std::u32string_view lower) const;
  /// Every reading, the longest stem first (a root has only itself).
  std::vector<TurkishAnalysis> analyses(std::u32string_view lower) const;

  /// The forms every inflecting noun and verb has whether hunspell-tr's list shows them or not,
  /// so a word and its plural, a verb and its tenses are in or out together: the plural of a
  /// noun; the infinitive, past, present and reported past of a verb. 3 to 8 letters.
  std::vector<std::u32string> core_forms(const TurkishRoot& r) const;

  /// A root of the dictionary, inflecting or not.
  bool is_root(std::u32string_view lower) const { return roots_.count(std::u32string(lower)) > 0; }
  const TurkishRoot* root(std::u32string_view lower) const;

 private:
  enum class Stem : uint8_t { Noun, NounBeforeVowel, Verb, VerbBeforeVowel, VerbNarrowed, VerbNarrowedI, Pronoun, Copula };
  struct StemOf {
    std::u32string root;
    Stem kind;
  };
  void add_root_only(const TurkishRoot& r);
  // Calls `f` with each reading until it returns false.
  void each_analysis(std::u32string_view w, const std::function<bool(TurkishAnalysis)>& f) const;
  static bool has_own_forms(std::u32string_view root);  // a pronoun or the question particle
  void add_inflecting_root(const TurkishRoot& r);
  void add_stem(std::u32string stem, const std::u32string& root, Stem kind);

  std::unordered_map<std::u32string, TurkishRoot> roots_;
  std::unordered_map<std::u32string, std::vector<StemOf>> stems_;  // stem text -> its roots
};

/// The Turkish word data a level tool reads through this file: the root dictionary, hunspell-tr
/// and the news corpus's counts (for the two-letter roots).
struct TurkishWordData {
  HunspellForms hunspell;
  TurkishForms forms;
  std::vector<TurkishRoot> roots;  // in the dictionary's order
  std::unordered_set<std::u32string> names;  // the dictionary's roots that are names only
  std::unordered_map<std::u32string, double> root_uses;  // corpus tokens of each root's forms
  std::unordered_set<std::string> seen_longest;  // eight-letter words of the corpus and subtitle list
};

/// Loads it from the word-data cache (scripts/fetch-word-data.sh); false with a message.
bool load_turkish_word_data(const std::filesystem::path& cache, TurkishWordData& out, std::string* error);

/// A regular word of the data: hunspell-tr spells it (or it is a root or a core form) and it is
/// a root or a regular inflection of one. The analysis, or nullopt.
std::optional<TurkishAnalysis> regular_turkish_word(const TurkishWordData& data, std::u32string_view lower);

/// An answer must also not be a name: an inflected form that the root list has as a name only
/// (EMİNE, METE) is none unless its root is in common use (DOĞAN from DOĞ).
bool turkish_answer_word(const TurkishWordData& data, std::u32string_view lower);

/// The junk rule for Turkish answers, on an upper-case word: a root or a regular form of one
/// (regular_turkish_word), no name (turkish_answer_word), neither listed in `denied` nor a form of
/// a root listed there with '+'.
bool turkish_answer_allowed(const TurkishWordData& data, std::u32string_view upper, const Blocklist& denied);

/// The junk rule over a list's answers, one fault a level and answer: rule "junk" for an answer
/// that is no root or regular form or is a name (regular_turkish_word, turkish_answer_word),
/// rule "tier" for one that `denied` lists or that is a form of a root it lists with '+'.
std::vector<Fault> check_turkish_answers(std::istream& list, const TurkishWordData& data, const Blocklist& denied);

/// The dictionary's words that are forms of a root `never` lists with '+' (rule "offensive"; the
/// words it lists as they stand are check_bonus_dictionary's).
std::vector<Fault> check_turkish_dictionary(std::istream& dict, const TurkishWordData& data, const Blocklist& never);

/// The Turkish bonus words, upper case and unsorted: every spelled root of the dictionary and
/// every regular form hunspell-tr spells, with the core forms. `blocked` refuses a word as it
/// stands; `blocked_root` refuses a root with all its forms (both take upper case).
std::vector<std::u32string> turkish_dictionary_words(const TurkishWordData& data,
                                                     const std::function<bool(std::u32string_view)>& blocked,
                                                     const std::function<bool(std::u32string_view)>& blocked_root);

}  // namespace levels
