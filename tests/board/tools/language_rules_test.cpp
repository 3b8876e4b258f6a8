// How each language writes a word on the wheel: its upper case, the letters it keeps and the
// ones it spells otherwise, and what it refuses. The level tools, the dictionary and the game's
// typed words all go through this one rule.
#include <gtest/gtest.h>

#include "board/language_table.h"
#include "board/tools/language.h"
#include "board/tools/vocabulary.h"

namespace {

using board::Language;

TEST(LanguageRules, WheelFormPerLanguage) {
  struct Case {
    Language lang;
    const char* word;
    const char* written;  // nullptr: refused
  };
  const Case cases[] = {
      {Language::English, "cat", "CAT"},
      {Language::English, "café", nullptr},        // no accents in English answers
      {Language::English, "kız", nullptr},         // dotless ı is Turkish
      {Language::Turkish, "kitap", "KİTAP"},       // i to İ
      {Language::Turkish, "ışık", "IŞIK"},         // ı to I
      {Language::Turkish, "web", nullptr},         // no W in Turkish
      {Language::German, "straße", "STRASSE"},     // ß written SS
      {Language::German, "STRAẞE", "STRASSE"},
      {Language::German, "Bär", "BÄR"},            // Ä, Ö, Ü are letters of their own
      {Language::German, "müde", "MÜDE"},
      {Language::German, "café", nullptr},
      {Language::Spanish, "niño", "NIÑO"},         // Ñ kept
      {Language::Spanish, "canción", "CANCION"},   // accents dropped
      {Language::Spanish, "pingüino", "PINGUINO"},
      {Language::Spanish, "ÁRBOL", "ARBOL"},
      {Language::French, "élève", "ELEVE"},
      {Language::French, "cœur", "COEUR"},         // Œ written OE
      {Language::French, "garçon", "GARCON"},
      {Language::French, "noël", "NOEL"},
      {Language::French, "niño", nullptr},         // Ñ is no French letter
      {Language::French, "l'eau", nullptr},
  };
  for (const auto& c : cases) {
    auto got = board::wheel_form(std::string_view(c.word), c.lang);
    SCOPED_TRACE(std::string(board::language_row(c.lang).code) + " " + c.word);
    if (c.written) {
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(*got, c.written);
    } else {
      EXPECT_FALSE(got.has_value()) << *got;
    }
  }
}

TEST(LanguageRules, AnswerLengthCountsWrittenLetters) {
  // STRASSE is seven letters on the wheel though straße has six; a word of eight written as
  // nine is too long for an answer.
  EXPECT_TRUE(levels::answer_form("straße", Language::German).has_value());
  EXPECT_FALSE(levels::answer_form("schließt", Language::German).has_value());  // SCHLIESST: 9
  EXPECT_FALSE(levels::answer_form("bbb", Language::Spanish).has_value());      // no vowel
}

TEST(LanguageRules, CodesAndStoredValuesFindTheirRows) {
  for (const auto& row : board::kLanguages) {
    EXPECT_EQ(board::language_from_code(row.code), row.id);
    EXPECT_EQ(board::language_from_stored(row.stored), row.id);
  }
  EXPECT_FALSE(board::language_from_stored(0).has_value());  // not chosen yet
  EXPECT_FALSE(board::language_from_code("xx").has_value());
}

TEST(LanguageRules, DeviceLanguageTags) {
  struct Case {
    const char* tag;
    std::optional<Language> lang;
  };
  const Case cases[] = {
      {"de", Language::German},       {"de-AT", Language::German},       {"DE_ch", Language::German},
      {"fr_FR.UTF-8", Language::French}, {"es-419", Language::Spanish},  {"tr_TR@euro", Language::Turkish},
      {"en-GB", Language::English},   {"C", std::nullopt},               {"C.UTF-8", std::nullopt},
      {"POSIX", std::nullopt},        {"pt-BR", std::nullopt},           {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(board::language_from_tag(c.tag), c.lang) << c.tag;
}

}  // namespace
