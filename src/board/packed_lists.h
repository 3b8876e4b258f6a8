#pragma once
// The compact forms in which the web page ships its lists (made at build time by
// scripts/pack_list.py, then deflated): a word list front-coded, level records with each word
// written as the indices of its letters on the wheel. Expanding gives back the very file the
// form was made from; a text without a form's header is a plain list and comes back as it is.
#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kPackedWordsHeader = "#packed words\n";
inline constexpr std::string_view kPackedRecordsHeader = "#packed records\n";

/// The list `text` stands for, or nothing (with `error` set) when a packed form is malformed.
std::optional<std::string> expand_packed_list(std::string_view text, std::string* error = nullptr);

/// Reads the words of a packed word list one at a time, so that a long list can be taken in a
/// slice at a time. The form: comment lines (each with its line end), then the words back to
/// back, each '0' + k (k the letters it shares with the word before) and the rest of the word.
class PackedWords {
 public:
  /// `body` is the list after kPackedWordsHeader; it must outlive the reader.
  explicit PackedWords(std::string_view body);
  /// The comment lines before the words, each with its line end.
  std::string_view comments() const { return comments_; }
  /// The next word (good until the next call), or nothing at the end or at a malformed word
  /// (then error() says why).
  std::optional<std::string_view> next();
  const std::string& error() const { return error_; }

 private:
  std::string_view comments_, words_;
  std::size_t at_ = 0;
  std::string word_;
  std::string error_;
};

}  // namespace game
