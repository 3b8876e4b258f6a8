#include "board/tools/language.h"

namespace levels {

std::string_view language_code(Language lang) { return lang == Language::English ? "en" : "tr"; }

std::optional<Language> language_from_code(std::string_view code) {
  if (code == "en") return Language::English;
  if (code == "tr") return Language::Turkish;
  return std::nullopt;
}

text::Lang text_lang(Language lang) {
  return lang == Language::English ? text::Lang::English : text::Lang::Turkish;
}

bool in_alphabet(char32_t cp, Language lang) {
  if (lang == Language::English) return cp >= U'A' && cp <= U'Z';
  if (cp >= U'A' && cp <= U'Z') return cp != U'Q' && cp != U'W' && cp != U'X';
  return cp == U'Ç' || cp == U'Ğ' || cp == U'İ' || cp == U'Ö' || cp == U'Ş' || cp == U'Ü';
}

bool in_lower_alphabet(char32_t cp, Language lang) {
  if (lang == Language::English) return cp >= U'a' && cp <= U'z';
  if (cp >= U'a' && cp <= U'z') return cp != U'q' && cp != U'w' && cp != U'x';
  return cp == U'ç' || cp == U'ğ' || cp == U'ı' || cp == U'ö' || cp == U'ş' || cp == U'ü';
}

bool is_vowel(char32_t c, Language lang) {
  switch (c) {
    case U'A': case U'E': case U'I': case U'O': case U'U': return true;
    // Y is a vowel in English only, though both alphabets have it.
    case U'Y': return lang == Language::English;
    case U'İ': case U'Ö': case U'Ü': return lang == Language::Turkish;
    default: return false;
  }
}

}  // namespace levels
