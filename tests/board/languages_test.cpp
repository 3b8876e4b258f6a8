// Every language of the language table through the real scene: its shipped files are there, a
// level of its list is played to the end from its button on the language panel, a word of its
// dictionary that the level does not ask for counts as a bonus word, a typed word is written as
// its wheel writes it, and the first launch offers the device's language unless one is stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>

#include "board/language_table.h"
#include "bonus/bonus_words.h"
#include "platform/render/font_atlas.h"
#include "platform/text/utf8.h"
#include "scene/game_fixture.h"

namespace {

using board::Language;
using scene_test::Game;

const std::filesystem::path kLevels = std::filesystem::path(WORDGAME_TEST_ASSETS) / "levels";

TEST(LanguageTable, EveryRowHasItsShippedFiles) {
  for (const auto& row : board::kLanguages) {
    SCOPED_TRACE(std::string(row.code));
    std::vector<std::filesystem::path> files = {kLevels / row.level_list, kLevels / row.daily_list,
                                                kLevels / row.dictionary, kLevels / "deny" / row.rare_list};
    for (std::string_view deny : row.deny_lists) files.push_back(kLevels / "deny" / deny);
    for (const auto& f : files) {
      std::error_code ec;
      EXPECT_GT(std::filesystem::file_size(f, ec), 0u) << f << " is missing or empty";
    }
  }
}

TEST(LanguageTable, TheFontDrawsEveryLetterOfEveryAlphabet) {
  const std::u32string glyphs = eng::FontAtlas::game_glyph_set();
  for (const auto& row : board::kLanguages)
    for (char32_t c : row.alphabet)
      EXPECT_NE(glyphs.find(c), std::u32string::npos) << row.code << " U+" << std::hex << static_cast<int>(c);
}

// The letters of `word` can be taken from `wheel`, each at most once.
bool wheel_makes(const std::vector<std::string>& wheel, const std::string& word) {
  std::map<std::string, int> left;
  for (const auto& l : wheel) ++left[l];
  for (const auto& l : text::letters(word))
    if (--left[l] < 0) return false;
  return true;
}

// A dictionary word of 3 letters or more that the wheel spells and the level does not ask for.
std::string bonus_word_of(Game& g) {
  const auto* bonus = g.scene().component<game::bonus_words>(g.host->roots().game_manager);
  const game::WordDictionary* dict = bonus ? bonus->dictionary() : nullptr;
  if (!dict) return {};
  const std::vector<std::string>& level = g.data().word_list;
  for (int32_t i = 0; i < dict->size(); ++i) {
    const std::string w(dict->word(i));
    if (wheel_makes(g.data()._list_letter, w) && std::find(level.begin(), level.end(), w) == level.end()) return w;
  }
  return {};
}

class EachLanguage : public ::testing::TestWithParam<Language> {};

TEST_P(EachLanguage, ItsButtonPlaysALevelOfItsListWithABonusWord) {
  const board::LanguageRow& row = board::language_row(GetParam());
  Game g;
  ASSERT_TRUE(g.active("P_lang"));  // the first-run panel
  ASSERT_EQ(g.run("tap " + std::string(row.button)), "ok");
  EXPECT_EQ(g.prefs().get("lang"), row.stored);
  EXPECT_TRUE(g.active(std::string(row.code) + "_selected"));
  // A level of six letters or so, whose wheel spells more than the level asks for.
  ASSERT_EQ(g.run("pref lev 300"), "ok");
  ASSERT_EQ(g.run("restart"), "ok");
  g.play();
  ASSERT_EQ(g.state()["list"], row.code);
  ASSERT_EQ(g.state()["record"], 300);
  for (const std::string& l : g.data()._list_letter) {
    auto cp = text::decode(l);
    ASSERT_TRUE(cp && cp->size() == 1 && board::in_alphabet((*cp)[0], row.id)) << l;
  }

  const std::string bonus = bonus_word_of(g);
  ASSERT_FALSE(bonus.empty()) << "no bonus word on level 1 of " << row.code;
  ASSERT_EQ(g.run("spell " + bonus), "ok");
  EXPECT_EQ(g.state()["sound"], "bonus") << bonus;
  EXPECT_EQ(g.state()["bonus"]["found"], std::vector<std::string>{bonus});

  const std::vector<std::string> words = g.data().word_list;
  for (const std::string& w : words) {
    ASSERT_EQ(g.run("spell " + w), "ok") << w;
    EXPECT_EQ(g.state()["sound"], "excellent") << w;
    g.run("wait 1.3");
  }
  EXPECT_TRUE(g.active("Lev_panel"));
}

INSTANTIATE_TEST_SUITE_P(Table, EachLanguage,
                         ::testing::Values(Language::English, Language::Turkish, Language::German,
                                           Language::Spanish, Language::French),
                         [](const auto& info) { return std::string(board::language_row(info.param).code); });

TEST(TypedWords, AreWrittenAsTheWheelOfTheLanguageWritesThem) {
  struct Case {
    Language lang;
    const char* record;
    const char* typed;
  };
  const Case cases[] = {
      {Language::German, R"({"a":["STRASSE,0,0"],"d":[],"o":"7,1,STRASSE"})", "straße"},
      {Language::German, R"({"a":["BÄR,0,0"],"d":[],"o":"3,1,BÄR"})", "bär"},
      {Language::Spanish, R"({"a":["NIÑO,0,0"],"d":[],"o":"4,1,NIÑO"})", "niño"},
      {Language::Spanish, R"({"a":["CANCION,0,0"],"d":[],"o":"7,1,CANCION"})", "canción"},
      {Language::French, R"({"a":["COEUR,0,0"],"d":[],"o":"5,1,COEUR"})", "cœur"},
      {Language::French, R"({"a":["ELEVE,0,0"],"d":[],"o":"5,1,ELEVE"})", "Élève"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Game g;
    g.lists().list_of(c.lang) = game::LevelList({c.record});
    ASSERT_EQ(g.run("tap " + std::string(board::language_row(c.lang).button)), "ok");
    g.play();
    ASSERT_EQ(g.run(std::string("spell ") + c.typed), "ok");
    EXPECT_EQ(g.state()["sound"], "excellent");
  }
}

TEST(FirstLaunch, OffersTheDevicesLanguageElseEnglishAndTheStoredChoiceWins) {
  struct Case {
    std::vector<std::string> device;
    int32_t offered;
    const char* title;
  };
  const Case cases[] = {
      {{"de-AT", "en-US"}, 3, "WORTRING"},
      {{"pt-BR", "fr-FR"}, 5, "ANNEAU DE MOTS"},  // the first the game has
      {{"es_ES.UTF-8"}, 4, "ARO DE PALABRAS"},    // a desktop's LANG
      {{"tr"}, 2, "KELİME HALKASI"},
      {{"ja-JP"}, 1, "WORD RING"},
      {{"C"}, 1, "WORD RING"},
      {{}, 1, "WORD RING"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device.empty() ? "none" : c.device[0]);
    Game g([&](game::GameOptions& o) { o.device_languages = c.device; });
    EXPECT_TRUE(g.active("P_lang"));
    EXPECT_EQ(g.prefs().get("lang"), c.offered);
    EXPECT_TRUE(g.active(std::string(board::language_row(*board::language_from_stored(c.offered)).code) + "_selected"));
    EXPECT_EQ(g.state()["lang"], c.offered);
    // The home screen draws in it from the first frame.
    const eng::GameObject* title = g.find("P_home");
    ASSERT_NE(title, nullptr);
    bool found = false;
    for (eng::ObjectId id : title->children()) {
      const eng::GameObject* o = g.scene().get(id);
      if (o && o->name() == "title" && o->get<eng::Text>()) {
        EXPECT_EQ(o->get<eng::Text>()->drawn(), c.title);
        found = true;
      }
    }
    EXPECT_TRUE(found);
  }
  // A stored choice wins over the device: Turkish stays, and no first-run panel.
  Game g([](game::GameOptions& o) { o.device_languages = {"de-DE"}; });
  ASSERT_EQ(g.run("tap btn_tr"), "ok");
  g.launch(false);
  EXPECT_EQ(g.prefs().get("lang"), 2);
  EXPECT_FALSE(g.active("P_lang"));
}

}  // namespace
