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
  /// case, '#' starts a comment line. Entries with spaces are kept for exact phrase matches
  /// only. Returns false with a message when a file is missing.
  bool load_folder(const std::filesystem::path& folder, std::string* error);

  void add(std::u32string_view upper_word);

  /// Upper-case word in the language's mapping.
  bool blocks(std::u32string_view upper_word) const;

  std::size_t size() const { return words_.size(); }

 private:
  Language lang_;
  std::unordered_set<std::u32string> words_;
};

/// Default location of the deny lists, relative to the repository root.
inline constexpr const char* kDenyFolder = "assets/levels/deny";

}  // namespace levels
