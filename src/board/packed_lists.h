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

}  // namespace game
