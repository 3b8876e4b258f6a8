#pragma once
// The meanings file of one language, made from a Lexicon for the words the game can show (the
// answers and the bonus words). UTF-8 lines sorted by bytes after the '#' header:
//   WORD <tab> p <tab> gloss|gloss|gloss [<tab> p <tab> gloss|...]   a headword: up to three
//                                        senses of each part of speech, the commonest group first
//   WORD <tab> >HEAD <tab> p             an inflected form: HEAD's senses of part p ('*': any)
// The header's "# source: NAME" line names the source the card shows.
//
// The family filter: a sense whose source marks it a slur, an obscenity or a disparagement, or
// whose gloss holds a word of the "never" deny lists or of the gloss word list, is left out; a
// word left with no sense has no entry (the card says it has no meaning).
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/tools/language.h"
#include "board/tools/meaning_sources.h"

namespace levels {

/// Senses to show for each part of speech.
inline constexpr std::size_t kSensesShown = 3;
/// Longest gloss kept, in code points (about two lines of the card).
inline constexpr std::size_t kMaxGlossLetters = 84;

class SenseFilter {
 public:
  explicit SenseFilter(Language lang) : lang_(lang) {}
  /// Loads the deny lists of the tier "never" from `deny_folder` (a list whose first line is
  /// "# tier: never"; where no list names a tier, the offensive-word list naughty-<code>.txt):
  /// the offensive-word list whole, of a hand-kept list the sections headed sexual, demeaning,
  /// swearing (cinsel, aşağılayıcı, küfür) and the forms of the offensive words; and the gloss
  /// word list `gloss_list` (one word a line, '#' comments). Each entry matches only itself,
  /// whole words of the gloss, in any case.
  bool load(const std::filesystem::path& deny_folder, const std::filesystem::path& gloss_list, std::string* error);
  void add(std::string_view word);
  /// Loads the plain rewordings of single glosses (a '#' comment or
  /// "LEMMA <tab> pos <tab> n <tab> gloss": the n-th sense, from 1, of LEMMA's part of speech pos
  /// in the source's order); a missing file is no rewording.
  bool load_rewordings(const std::filesystem::path& file, std::string* error);
  /// The gloss shown for the n-th sense (from 1) of `lemma`'s part `pos`: its rewording, else `gloss`.
  std::string_view shown_gloss(std::string_view lemma, char pos, std::size_t n, std::string_view gloss) const;
  /// Whether the gloss holds a filtered word.
  bool blocks(std::string_view gloss) const;
  std::size_t size() const { return words_.size(); }

 private:
  /// `by_section`: only the words under a comment line that names a filtered section.
  bool load_words(const std::filesystem::path& file, bool by_section, std::string* error);
  Language lang_;
  std::unordered_set<std::string> words_;  // lower case
  std::unordered_map<std::string, std::string> rewordings_;  // "LEMMA\tpos\tn" -> gloss
};

struct MeaningsBuild {
  std::vector<std::string> lines;               // the entries, sorted by bytes
  std::unordered_set<std::string> covered;      // words (upper case) that have a sense
  std::size_t heads = 0, links = 0;              // headword entries and form links written
  std::size_t filtered_senses = 0;               // senses the family filter left out
  std::vector<std::string> filtered_out_words;  // words whose every sense was filtered
};

/// Builds the entries for `words` (upper case, any order, repeats allowed).
MeaningsBuild build_meanings(const Lexicon& lexicon, const SenseFilter& filter, const std::vector<std::string>& words);

/// Writes the header (the source line, then `header` lines, each after "# ") and the entries.
void write_meanings(std::ostream& out, const std::string& source, const std::vector<std::string>& header,
                    const MeaningsBuild& build);

/// A gloss cut to kMaxGlossLetters at a clause or word boundary (an ellipsis marks the cut), with
/// the file's separators (tab, '|', line ends) turned into spaces.
std::string shorten_gloss(std::string_view gloss);

/// Lower and upper case in the language's mapping (Turkish İ/i and I/ı).
std::string lower_word(std::string_view utf8, Language lang);
std::string upper_word(std::string_view utf8, Language lang);

}  // namespace levels
