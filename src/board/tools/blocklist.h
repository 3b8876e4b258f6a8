#pragma once
// Words that never appear in a level: the offensive-word list of the language plus the
// hand-kept deny list (names, abbreviations, archaic or vulgar words the lists miss). A word is
// refused when it equals an entry or an entry with one of the language's plural or verb endings.
#include <filesystem>
#include <string>
#include <unordered_set>

#include "board/tools/language.h"

namespace levels {

class Blocklist {
 public:
  explicit Blocklist(Language lang) : lang_(lang) {}

  /// Loads "naughty-<code>.txt" and "extra-<code>.txt" from the folder: one word a line, any
  /// case, '#' starts a comment line; a word ending in '!' is refused as it stands only, not
  /// with endings (STUD! keeps STUDY). Entries with spaces are kept for exact phrase matches
  /// only. Returns false with a message when a file is missing.
  bool load_folder(const std::filesystem::path& folder, std::string* error);

  /// Loads one word file of the same form; false with a message when it cannot be read.
  bool load_file(const std::filesystem::path& file, std::string* error);

  /// Adds every word of another list of the same language.
  void add_all(const Blocklist& other) {
    words_.insert(other.words_.begin(), other.words_.end());
    exact_.insert(other.exact_.begin(), other.exact_.end());
  }

  void add(std::u32string_view upper_word);

  /// Upper-case word in the language's mapping.
  bool blocks(std::u32string_view upper_word) const;

  std::size_t size() const { return words_.size() + exact_.size(); }

 private:
  Language lang_;
  std::unordered_set<std::u32string> words_;
  std::unordered_set<std::u32string> exact_;  // refused only as they stand
};

/// Default location of the deny lists, relative to the repository root.
inline constexpr const char* kDenyFolder = "assets/levels/deny";

}  // namespace levels
