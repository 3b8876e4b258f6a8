/*
 * Keeps the language rows as compile-time data and answers lookups on them by index or by a short
 * scan. The rows are built as constexpr kRows, proved by a static_assert, then copied into the
 * kLanguages that the functions read. A device tag is cut to its primary part and matched as a
 * code; a word is upper-cased, respelled and tested against the alphabet letter by letter.
 */
#include "board/language_table.h"

#include <algorithm>

namespace board {

namespace {

// French and Spanish crossword capitals drop the accents (Ñ is a letter of its own); German
// keeps Ä, Ö, Ü as letters and writes ß as SS, as its upper case does.
constexpr WheelSpelling kGermanSpelling[] = {{U'ß', U"SS"}, {U'ẞ', U"SS"}};
constexpr WheelSpelling kSpanishSpelling[] = {
    {U'Á', U"A"}, {U'É', U"E"}, {U'Í', U"I"}, {U'Ó', U"O"}, {U'Ú', U"U"}, {U'Ü', U"U"}};
// Æ and Œ become two letters, so a wheel form can be longer than the word it came from.
constexpr WheelSpelling kFrenchSpelling[] = {
    {U'À', U"A"}, {U'Â', U"A"}, {U'Æ', U"AE"}, {U'Ç', U"C"}, {U'É', U"E"}, {U'È', U"E"},
    {U'Ê', U"E"}, {U'Ë', U"E"}, {U'Î', U"I"},  {U'Ï', U"I"}, {U'Ô', U"O"}, {U'Œ', U"OE"},
    {U'Ù', U"U"}, {U'Û', U"U"}, {U'Ü', U"U"},  {U'Ÿ', U"Y"}};

constexpr std::u32string_view kLatin = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

// clang-format off
constexpr std::array<LanguageRow, kLanguageCount> kRows = {{
    {Language::English, 1, "en", "English", text::Lang::English, kLatin, U"AEIOUY", {},
     "en.txt", "daily-en.txt", "dict-en.txt", {"naughty-en.txt", "never-en.txt"}, "rare-en.txt",
     "btn_en", "list_levels_en", "meanings-en.txt"},
    {Language::Turkish, 2, "tr", "Türkçe", text::Lang::Turkish, U"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ",
     U"AEIİOÖUÜ", {},
     "tr.txt", "daily-tr.txt", "dict-tr.txt", {"naughty-tr.txt", "never-tr.txt"}, "rare-tr.txt",
     "btn_tr", "list_levels_tr", "meanings-tr.txt"},
    {Language::German, 3, "de", "Deutsch", text::Lang::English, U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ",
     U"AEIOUYÄÖÜ", kGermanSpelling,
     "de.txt", "daily-de.txt", "dict-de.txt", {"naughty-de.txt", "never-de.txt"}, "rare-de.txt",
     "btn_de", "list_levels_de", ""},
    {Language::Spanish, 4, "es", "Español", text::Lang::English, U"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ",
     U"AEIOUY", kSpanishSpelling,
     "es.txt", "daily-es.txt", "dict-es.txt", {"naughty-es.txt", "never-es.txt"}, "rare-es.txt",
     "btn_es", "list_levels_es", ""},
    {Language::French, 5, "fr", "Français", text::Lang::English, kLatin, U"AEIOUY", kFrenchSpelling,
     "fr.txt", "daily-fr.txt", "dict-fr.txt", {"naughty-fr.txt", "never-fr.txt"}, "rare-fr.txt",
     "btn_fr", "list_levels_fr", ""},
}};
// clang-format on

namespace {

// Every row is in its place, has every column, and a stored value, code and file names of its own.
constexpr bool rows_complete() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const LanguageRow& r = kRows[i];
    // language_row indexes the array by the enum value, so a row out of place would hand out
    // another language. Stored values run one above the index (German is index 2, stored 3), which
    // leaves 0 free for not chosen.
    if (static_cast<std::size_t>(r.id) != i || r.stored != static_cast<std::int32_t>(i + 1)) return false;
    // The meanings file and the spelling list may be empty, so neither is tested here.
    for (std::string_view s : {r.code, r.name, r.level_list, r.daily_list, r.dictionary, r.deny_lists[0],
                               r.deny_lists[1], r.rare_list, r.button, r.list_object}) {
      if (s.empty()) return false;
    }
    if (r.code.size() != 2 || r.alphabet.empty() || r.vowels.empty()) return false;
    // Comparing with earlier rows only still meets each pair once. A repeated code would hide the
    // later row, since language_from_code returns the first match.
    for (std::size_t j = 0; j < i; ++j) {
      if (kRows[j].code == r.code || kRows[j].button == r.button || kRows[j].level_list == r.level_list) {
        return false;
      }
    }
  }
  return true;
}
static_assert(rows_complete(), "a language row is out of order, has an empty column or repeats another's");

}  // namespace

const std::array<LanguageRow, kLanguageCount> kLanguages = kRows;

// There is no range check: lang must be one of the enumerators. Stored numbers go through
// language_from_stored instead.
const LanguageRow& language_row(Language lang) { return kLanguages[static_cast<std::size_t>(lang)]; }

std::optional<Language> language_from_code(std::string_view code) {
  for (const auto& r : kLanguages) {
    if (r.code == code) return r.id;
  }
  return std::nullopt;
}

std::optional<Language> language_from_stored(std::int32_t stored) {
  for (const auto& r : kLanguages) {
    if (r.stored == stored) return r.id;
  }
  return std::nullopt;
}

std::optional<Language> language_from_tag(std::string_view tag) {
  // Without a separator, end is npos and substr keeps the whole tag; fr_FR.UTF-8 is cut at 2 and
  // gives fr.
  const std::size_t end = tag.find_first_of("-_.@");
  std::string primary(tag.substr(0, end));
  for (char& c : primary) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return language_from_code(primary);
}

// Unknown tags are passed over, so pt-BR followed by es-MX gives Spanish; an empty list gives
// English.
Language device_language(std::span<const std::string> tags) {
  for (const std::string& tag : tags) {
    if (auto lang = language_from_tag(tag)) return *lang;
  }
  return Language::English;
}

bool in_alphabet(char32_t upper, Language lang) {
  return language_row(lang).alphabet.find(upper) != std::u32string_view::npos;
}

bool is_vowel(char32_t upper, Language lang) {
  return language_row(lang).vowels.find(upper) != std::u32string_view::npos;
}

std::optional<std::u32string> wheel_form(std::u32string_view word, Language lang) {
  const LanguageRow& row = language_row(lang);
  std::u32string out;
  out.reserve(word.size());
  for (char32_t c : word) {
    const char32_t up = text::to_upper(c, row.upper_case);
    // Spelling comes before the alphabet test because letters such as É are not in the alphabet
    // and would be refused. Matching c as well as up finds a listed letter even if upper-casing
    // changes it. In German, straße becomes STRASSE, seven letters from six.
    auto s = std::find_if(row.spelling.begin(), row.spelling.end(),
                          [&](const WheelSpelling& w) { return w.letter == up || w.letter == c; });
    if (s != row.spelling.end()) {
      out += s->written;
    } else if (in_alphabet(up, lang)) {
      out += up;
    } else {
      // One letter outside the alphabet refuses the whole word; an empty word, though, gives an
      // empty string.
      return std::nullopt;
    }
  }
  return out;
}

std::optional<std::string> wheel_form(std::string_view utf8, Language lang) {
  auto cps = text::decode(utf8);
  if (!cps) return std::nullopt;
  auto w = wheel_form(*cps, lang);
  if (!w) return std::nullopt;
  return text::encode(*w);
}

}  // namespace board
