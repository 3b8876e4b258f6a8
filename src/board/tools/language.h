#pragma once
// The level tools' view of the language table (board/language_table.h): its codes, its case
// mapping and the letters a word may use.
#include <optional>
#include <string_view>

#include "board/language_table.h"
#include "platform/text/utf8.h"

namespace levels {

using board::Language;
using board::language_from_code;
using board::in_alphabet;
using board::is_vowel;

std::string_view language_code(Language lang);
/// The language's name in itself, for messages ("Deutsch").
std::string_view language_name(Language lang);
text::Lang text_lang(Language lang);

/// True for a lower-case letter a source word may use before it is written as the wheel writes
/// it (English a-z; Turkish without q, w, x, plus ç ğ ı ö ş ü; German with ä ö ü ß; ...).
bool in_lower_alphabet(char32_t cp, Language lang);

/// The codes of every row, "en|tr|..." for usage lines.
std::string language_codes();

/// True when the language's words are told apart from junk forms by WordNet (English; see
/// word_forms.h): the dictionary maker, the answer pool and the validator then read it.
bool has_wordnet_forms(Language lang);

}  // namespace levels
