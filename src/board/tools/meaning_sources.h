#pragma once
// The sense sources the meanings file is made from, read at build time into one form: for each
// lower-case lemma, its senses grouped by part of speech, the groups and the senses in each most
// frequent first. English comes from WordNet 3.0's database files (index.*, data.*, the *.exc
// exception lists and cntlist.rev's sense counts); Turkish from KeNet's turkish_wordnet.xml
// (one SYNSET a line), in its own sense order. Each source also says which headwords an
// inflected form reaches: WordNet's exception lists and detachment rules, or a stems file
// (one "form stem" a line, as `hunspell -s` writes it) and a few suffix rules for Turkish.
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/tools/language.h"

namespace levels {

/// The senses of one part of speech of a lemma, most frequent first. `pos` is the one-letter
/// code the meanings file keeps: n noun, v verb, a adjective, r adverb, and for Turkish also
/// c conjunction, i interjection, p particle, o pronoun.
struct PosSenses {
  char pos = 'n';
  std::vector<std::string> glosses;
};

/// A sense's gloss is dropped when it is marked as a slur, an obscenity or a disparagement by
/// its source (`flagged`), or its text holds a filtered word.
struct SourceSense {
  char pos = 'n';
  std::string gloss;
  bool flagged = false;
  double weight = 0;  // how often the sense is met; higher first
};

class Lexicon {
 public:
  /// The senses of `lemma` (lower case), in the order the source ranks them; empty when it has none.
  const std::vector<SourceSense>* senses(const std::string& lemma) const;
  /// Headwords `form` (lower case, not itself a lemma) may be a form of, with the part of speech
  /// the form belongs to ('\0': any), best first.
  std::vector<std::pair<std::string, char>> heads_of(const std::string& form) const;

  // Filled by the readers below.
  std::unordered_map<std::string, std::vector<SourceSense>> by_lemma;
  /// Irregular forms: form -> (base, pos), from the exception lists or the stems file.
  std::unordered_multimap<std::string, std::pair<std::string, char>> exceptions;
  Language language = Language::English;
  std::string source_name;  // named small on the card
};

struct LexiconResult {
  Lexicon lexicon;
  std::string error;  // empty on success
};

/// Reads WordNet 3.0 from `folder` (the files of Debian's wordnet-base).
LexiconResult read_wordnet(const std::filesystem::path& folder);

/// Reads KeNet's `xml_file`, and the stems file `stems_file` when it is not empty.
LexiconResult read_kenet(const std::filesystem::path& xml_file, const std::filesystem::path& stems_file);

}  // namespace levels
