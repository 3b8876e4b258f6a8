/*
 * Answers the level tools' language questions from the board's table rows, except the WordNet
 * test, which is fixed here.
 */
#include "board/tools/language.h"

namespace levels {

std::string_view language_code(Language lang) { return board::language_row(lang).code; }

std::string_view language_name(Language lang) { return board::language_row(lang).name; }

text::Lang text_lang(Language lang) { return board::language_row(lang).upper_case; }

bool in_lower_alphabet(char32_t cp, Language lang) {
  // The one-letter view points at the parameter itself, so it is valid only during this call.
  return !text::is_upper_letter(cp) && board::wheel_form(std::u32string_view(&cp, 1), lang).has_value();
}

std::string language_codes() {
  std::string out;
  for (const auto& r : board::kLanguages) {
    // Added before every code but the first, so no bar trails.
    if (!out.empty()) out += '|';
    out += r.code;
  }
  return out;
}

bool has_wordnet_forms(Language lang) { return lang == Language::English; }

}  // namespace levels
