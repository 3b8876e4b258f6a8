#pragma once
// The languages of the game, one row each: everything that makes a language (its stored value,
// code, name, case rule, alphabet and how letters are written on the wheel, its files, its
// interface-text column and its button) lives in `kLanguages`, and the game, the level tools and
// the page's file list read it from here. A new language is a new row, its data files and its
// text column; a row with an empty field fails to compile (the static_assert in the .cpp).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/utf8.h"

namespace board {

/// The rows' order: the index of a row, and of its interface-text column.
enum class Language : std::uint8_t { English, Turkish, German, Spanish, French };
inline constexpr std::size_t kLanguageCount = 5;

/// A letter the language writes otherwise on the wheel: an accent dropped (É as E) or a letter
/// written as two (ß as SS). Letters not listed stand as they are.
struct WheelSpelling {
  char32_t letter;
  std::u32string_view written;
};

struct LanguageRow {
  Language id;
  std::int32_t stored;           // the "lang" preference value (0 means not chosen yet)
  std::string_view code;         // ISO 639-1: file names, `state`'s `list`, device-language match
  std::string_view name;         // in the language itself, on its button
  text::Lang upper_case;         // the dotted/dotless i rule of its upper case
  std::u32string_view alphabet;  // the upper-case letters the wheel and the answers may hold
  std::u32string_view vowels;    // of the alphabet (a word needs one)
  std::span<const WheelSpelling> spelling;  // upper-case letters written otherwise
  std::string_view level_list;   // file names in assets/levels
  std::string_view daily_list;
  std::string_view dictionary;
  std::array<std::string_view, 2> deny_lists;  // in assets/levels/deny, tier "never" (offensive, hand-kept)
  std::string_view rare_list;    // in assets/levels/deny, tier "not an answer": too rare for an answer
  // (every "*-<code>.txt" of the folder is read by the tier its first line names)
  std::string_view button;       // the language panel's button object
  std::string_view list_object;  // the scene object holding its main level list
  std::string_view meanings;     // its meanings file in assets/levels; empty where no free sense
                                 // source exists (its words show no meaning, nothing is fetched)
};

extern const std::array<LanguageRow, kLanguageCount> kLanguages;

const LanguageRow& language_row(Language lang);
std::optional<Language> language_from_code(std::string_view code);
/// The row of a stored "lang" value; nothing for 0 (not chosen) or a value no row has.
std::optional<Language> language_from_stored(std::int32_t stored);

/// The row of a device's language tag ("de-AT", "fr_FR.UTF-8", "es"): its primary subtag, in
/// any case; nothing for a tag no row has ("C", "POSIX", "pt-BR").
std::optional<Language> language_from_tag(std::string_view tag);
/// The first of the device's preferred languages (most preferred first) that the table has, else
/// English: the first-run choice.
Language device_language(std::span<const std::string> tags);

/// A word as the wheel writes it: upper-cased by the language's rule, each letter spelled as the
/// row says. Nothing when a letter is outside the alphabet (a player's typed word, a source
/// word). Works on any case.
std::optional<std::u32string> wheel_form(std::u32string_view word, Language lang);
std::optional<std::string> wheel_form(std::string_view utf8, Language lang);

bool in_alphabet(char32_t upper, Language lang);
bool is_vowel(char32_t upper, Language lang);

}  // namespace board
