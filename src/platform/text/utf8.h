#pragma once
// UTF-8 text as sequences of Unicode code points. A letter of the game is one code point, never a
// byte: every split, count and case change of player-visible text goes through these helpers.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

/// Decodes UTF-8; returns nothing when the bytes are not well-formed UTF-8 (overlong forms,
/// surrogates, truncated sequences and stray continuation bytes are all refused).
std::optional<std::u32string> decode(std::string_view utf8);

/// Encodes code points as UTF-8. Invalid code points become U+FFFD.
std::string encode(std::u32string_view cps);
std::string encode(char32_t cp);

/// Number of code points, or nothing for malformed UTF-8.
std::optional<std::size_t> length(std::string_view utf8);

/// The code points of well-formed UTF-8, one string each ("ÇAY" -> "Ç","A","Y"). Malformed
/// input gives an empty list.
std::vector<std::string> letters(std::string_view utf8);

/// Upper case for the letters the game uses (ASCII, Latin-1, Latin Extended-A). The Turkish
/// mapping takes i to İ and ı to I; the English one takes i to I and leaves ı as it is.
enum class Lang { English, Turkish };
char32_t to_upper(char32_t cp, Lang lang);
std::string to_upper(std::string_view utf8, Lang lang);
char32_t to_lower(char32_t cp, Lang lang);

/// True for a code point that the case mapping above changes when lowered, or an upper-case letter.
bool is_upper_letter(char32_t cp);
bool is_lower_letter(char32_t cp);

}  // namespace text
