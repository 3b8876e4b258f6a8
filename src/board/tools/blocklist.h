#pragma once
// One tier of the deny lists of one language: the words it holds, each matched exactly. The
// deny folder holds files "<name>-<code>.txt" whose first line names their tier:
//   # tier: never           neither an answer nor a bonus word (offensive, gruesome)
//   # tier: not an answer   a real word a family puzzle does not set; a bonus word all the same
// A line lists one or more words separated by spaces; each matches only itself, so a word's
// forms are denied only when the line names them ("abuse abuses abused abusing"), one by one
// or, with a final '+' ("kıç+"), all the regular forms the language's forms rule derives.
// A word that a "not an answer" file lists is in that tier even when a "never" file lists it
// too (the offensive-word lists come from outside and are not edited by hand).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "board/tools/language.h"

namespace levels {

enum class DenyTier { Never, NotAnswer };

/// The tier a deny file's first line names ("# tier: never", "# tier: not an answer"), or
/// nothing when it names none.
std::optional<DenyTier> deny_tier_of_header(std::string_view first_line);

class Blocklist {
 public:
  explicit Blocklist(Language lang) : lang_(lang) {}

  /// Loads every file of the folder named "*-<code>.txt" whose header names `tier`. False with
  /// a message when the folder cannot be read, a file of the language names no tier, or the
  /// folder holds no file of the "never" tier for the language (the offensive words must load).
  bool load_folder(const std::filesystem::path& folder, DenyTier tier, std::string* error);

  /// Loads one word file whatever its tier; false with a message when it cannot be read.
  bool load_file(const std::filesystem::path& file, std::string* error);

  /// Adds every word of another list of the same language.
  void add_all(const Blocklist& other) {
    words_.insert(other.words_.begin(), other.words_.end());
    with_forms_.insert(other.with_forms_.begin(), other.with_forms_.end());
  }

  void add(std::u32string_view upper_word);

  /// Upper-case word in the language's mapping; true only for a listed word.
  bool blocks(std::u32string_view upper_word) const;

  /// True for a word listed with a final '+' ("kıç+"): it names all its regular forms, which a
  /// language's forms rule finds (Turkish: board/tools/turkish_forms.h), so a root of many
  /// inflections needs no line of a hundred words.
  bool blocks_forms_of(std::u32string_view upper_root) const;

  std::size_t size() const { return words_.size(); }

 private:
  Language lang_;
  std::unordered_set<std::u32string> words_;
  std::unordered_set<std::u32string> with_forms_;  // listed with '+'
};

/// Default location of the deny lists, relative to the repository root.
inline constexpr const char* kDenyFolder = "assets/levels/deny";

}  // namespace levels
