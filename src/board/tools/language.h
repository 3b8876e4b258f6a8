#pragma once
// The two level languages: their codes, their case mapping and the letters a word may use.
#include <optional>
#include <string_view>

#include "platform/text/utf8.h"

namespace levels {

enum class Language { English, Turkish };

std::string_view language_code(Language lang);
std::optional<Language> language_from_code(std::string_view code);
text::Lang text_lang(Language lang);

/// True for an upper-case letter of the language's alphabet (English A-Z; Turkish A-Z without
/// Q, W, X, plus Ç Ğ İ Ö Ş Ü).
bool in_alphabet(char32_t cp, Language lang);

/// Lower-case letters a source word may use before it is upper-cased.
bool in_lower_alphabet(char32_t cp, Language lang);

bool is_vowel(char32_t upper_cp, Language lang);

}  // namespace levels
