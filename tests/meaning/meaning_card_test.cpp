// The meaning card through the real scene with the shipped meanings files: a found word's card
// (headword, part of speech, first sense) in both languages, inflected forms too; a cell of a
// word not found opens nothing; the fire's wait keeps its taps; the card closes on any tap or
// Back and the level behind it is as it was; a word of the bonus panel opens its card over the
// panel, which stays as it was; a word without a sense says so; and the page's late file fills a
// card that said "Loading…".
#include <filesystem>
#include <fstream>

#include "board/language_table.h"
#include "meaning/meaning_card.h"
#include "meaning/meaning_shelf.h"
#include "platform/services/file_fetcher.h"
#include "platform/text/utf8.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;
using scene_test::TempDir;

// `word` across the top row over a two-letter filler left unfound (finding the only word of a
// level would end it), the word's letters on the wheel.
std::string level_with(const std::string& word) {
  const std::vector<std::string> letters = text::letters(word);
  const std::string filler = letters[1] + letters[0];
  return R"({"a":[")" + word + R"(,0,1",")" + filler + R"(,0,0"],"d":[],"o":")" + std::to_string(letters.size()) +
         ",2," + word + R"("})";
}

void start(Game& g, int lang, const std::vector<std::string>& levels, int lev = 1) {
  g.run("pref lang " + std::to_string(lang));
  g.run("pref lev " + std::to_string(lev));
  g.run("restart");
  if (lang == 1)
    g.use_levels(levels);
  else
    g.use_levels({}, levels);
  g.play();
}

// Spells `word` and waits past its reveal, so it counts as found.
void find_word(Game& g, const std::string& word) {
  ASSERT_EQ(g.run("spell " + word), "ok");
  g.run("wait 1.5");
}

TEST(MeaningCard, AFoundWordShowsItsHeadwordPartOfSpeechAndFirstSense) {
  struct Case {
    int lang;
    const char* word;
    const char* title;   // what the card's word line says
    const char* pos;
    const char* first;   // how the first sense begins
  };
  const Case cases[] = {
      {1, "DOG", "DOG", "noun", "a member of the genus Canis"},
      {1, "DOGS", "DOGS → DOG", "noun", "a member of the genus Canis"},
      {1, "RAN", "RAN → RUN", "verb", "move fast by using one's feet"},
      {1, "BIGGEST", "BIGGEST → BIG", "adjective", "above average in size"},
      {2, "KEDİ", "KEDİ", "noun", "Kedigillerden"},
      {2, "KEDİYE", "KEDİYE → KEDİ", "noun", "Kedigillerden"},
      {2, "GELDİ", "GELDİ → GELMEK", "verb", "Bir yere"},
      {2, "KİTABI", "KİTABI → KİTAP", "noun", ""},
  };
  Game g;
  for (const Case& c : cases) {
    start(g, c.lang, {level_with(c.word)});
    find_word(g, c.word);
    ASSERT_EQ(g.run("tap 0_1"), "ok");
    const nlohmann::json m = g.state()["meaning"];
    ASSERT_FALSE(m.is_null()) << c.word;
    EXPECT_EQ(m["word"], c.word);
    EXPECT_EQ(m["pos"], c.pos) << c.word;
    ASSERT_FALSE(m["senses"].empty()) << c.word;
    EXPECT_LE(m["senses"].size(), 3u);
    EXPECT_EQ(m["senses"][0].get<std::string>().rfind(c.first, 0), 0u) << c.word << ": " << m["senses"][0];
    EXPECT_EQ(g.text("meaning_word"), c.title);
    EXPECT_EQ(g.text("meaning_senses").rfind(std::string("1. ") + c.first, 0), 0u);
    EXPECT_EQ(g.text("meaning_source").rfind("Source: ", 0), 0u);
    // Its texts are inside P_meaning in the dump.
    EXPECT_NE(g.run("dump P_meaning").find("\"meaning_senses\""), std::string::npos);
    ASSERT_EQ(g.run("tap P_meaning"), "ok");
    EXPECT_TRUE(g.state()["meaning"].is_null());
  }
}

TEST(MeaningCard, ACellOfAWordNotFoundOpensNothingAndTheLevelStandsStill) {
  Game g;
  // CAT on the top row, DOG below it: no shared cell.
  start(g, 1, {R"({"a":["CAT,0,1","DOG,0,0"],"d":[],"o":"3,2,CATDOG"})"});
  find_word(g, "CAT");
  ASSERT_EQ(g.run("tap 1_0"), "ok");  // DOG is not found yet
  EXPECT_TRUE(g.state()["meaning"].is_null());
  EXPECT_FALSE(g.active("P_meaning"));
  const nlohmann::json before = g.state();
  ASSERT_EQ(g.run("tap 2_1"), "ok");
  EXPECT_EQ(g.state()["meaning"]["word"], "CAT");
  // The card covers the board: a tap on DOG's cell closes it and reaches no cell.
  ASSERT_EQ(g.run("tap 1_0"), "ok");
  EXPECT_TRUE(g.state()["meaning"].is_null());
  const nlohmann::json after = g.state();
  for (const char* field : {"word_list", "lettter_cell_pos", "coins", "counter", "bonus", "panels"})
    EXPECT_EQ(after[field], before[field]) << field;
}

TEST(MeaningCard, AWordOfTheBonusPanelOpensItsCardOverThePanelWhichStaysAsItWas) {
  Game g;
  // 30 words of the dictionary stored as found on level 1 (two pages of 24 slots), then ACT
  // spelled on the board's wheel: the 31st, on the second page.
  g.run("pref bonus_main_level 1");
  g.run("pref bonus_main_lang 1");
  for (int i = 0; i < 30; ++i) g.run("pref bonus_main_" + std::to_string(i) + " " + std::to_string(i));
  g.run("pref bonus_main_n 30");
  start(g, 1, {level_with("CAT")});
  ASSERT_EQ(g.run("spell ACT"), "ok");
  ASSERT_EQ(g.state()["bonus"]["found"].size(), 31u);
  ASSERT_EQ(g.run("tap btn_bonus"), "ok");
  ASSERT_EQ(g.run("tap btn_bonus_next"), "ok");
  ASSERT_EQ(g.text("bonus_page"), "2/2");
  ASSERT_EQ(g.text("bonus_word_6"), "ACT");

  const auto tap_and_close = [&](const std::string& slot, const std::string& close) {
    const std::string word = g.text(slot), page = g.text("bonus_page");
    ASSERT_EQ(g.run("tap " + slot), "ok");
    const nlohmann::json m = g.state()["meaning"];
    ASSERT_FALSE(m.is_null()) << slot;
    EXPECT_EQ(m["word"], word);
    EXPECT_EQ(g.text("meaning_word").rfind(word, 0), 0u);  // a form goes on to its headword
    EXPECT_TRUE(g.active("P_meaning"));
    EXPECT_EQ(g.state()["panels"], nlohmann::json::array({"P_bonus", "P_meaning"}));
    const nlohmann::json before = g.state();
    if (close == "back") {
      ASSERT_EQ(g.run("key back"), "ok");
      g.run("frames 1");
    } else {
      ASSERT_EQ(g.run("tap " + close), "ok");
    }
    EXPECT_TRUE(g.state()["meaning"].is_null()) << slot << " closed by " << close;
    // The panel is as it was: open, on the same page, with the same words.
    EXPECT_EQ(g.state()["panels"], nlohmann::json::array({"P_bonus"}));
    EXPECT_EQ(g.text("bonus_page"), page);
    EXPECT_EQ(g.text(slot), word);
    const nlohmann::json after = g.state();
    for (const char* field : {"word_list", "lettter_cell_pos", "coins", "counter", "bonus"})
      EXPECT_EQ(after[field], before[field]) << field;
  };
  // ACT's own card: its part of speech and senses from the book.
  tap_and_close("bonus_word_6", "P_meaning");
  ASSERT_EQ(g.run("tap bonus_word_6"), "ok");
  EXPECT_EQ(g.state()["meaning"]["pos"], "noun");
  EXPECT_FALSE(g.state()["meaning"]["senses"].empty());
  ASSERT_EQ(g.run("tap bonus_word_6"), "ok");  // a second tap on the word closes it
  EXPECT_TRUE(g.state()["meaning"].is_null());
  EXPECT_EQ(g.state()["panels"], nlohmann::json::array({"P_bonus"}));
  // Another slot of the page, closed by Back, and one closed by a tap on the spot of the bonus
  // panel's close button (the meaning card takes it: the bonus panel stays open).
  tap_and_close("bonus_word_0", "back");
  tap_and_close("bonus_word_3", "btn_bonus_close");
  // The first page's words carry their own words again.
  ASSERT_EQ(g.run("tap btn_bonus_prev"), "ok");
  ASSERT_EQ(g.text("bonus_page"), "1/2");
  tap_and_close("bonus_word_23", "P_meaning");
}

TEST(MeaningCard, BackClosesTheCard) {
  Game g;
  start(g, 1, {level_with("DOG")});
  find_word(g, "DOG");
  g.run("tap 1_1");
  ASSERT_FALSE(g.state()["meaning"].is_null());
  EXPECT_TRUE(g.active("P_meaning"));
  ASSERT_EQ(g.run("key back"), "ok");
  g.run("frames 1");
  EXPECT_TRUE(g.state()["meaning"].is_null());
  EXPECT_FALSE(g.active("P_meaning"));
}

TEST(MeaningCard, WhileTheFireWaitsACellTapIsTheFiresAndOpensNoCard) {
  Game g;
  g.run("pref power_fire 1");
  start(g, 1, {R"({"a":["CAT,0,1","DOG,0,0"],"d":[],"o":"3,2,CATDOG"})"}, 12);
  find_word(g, "CAT");
  g.gui().Use_by_index_power(1);
  ASSERT_NE(g.run("find fire_"), "null");
  ASSERT_EQ(g.run("tap 0_0"), "ok");  // a hidden cell: the fire takes it
  EXPECT_TRUE(g.state()["meaning"].is_null());
  EXPECT_EQ(g.state()["lettter_cell_pos"].size(), 3u);  // "" and two of DOG's cells left
}

TEST(MeaningCard, WhileTheFireWaitsATapOnAFoundWordIsTheFiresToo) {
  Game g;
  g.run("pref power_fire 1");
  start(g, 1, {R"({"a":["CAT,0,1","DOG,0,0"],"d":[],"o":"3,2,CATDOG"})"}, 12);
  find_word(g, "CAT");
  g.gui().Use_by_index_power(1);
  ASSERT_NE(g.run("find fire_"), "null");
  ASSERT_EQ(g.run("tap 0_1"), "ok");
  EXPECT_TRUE(g.state()["meaning"].is_null());
  EXPECT_FALSE(g.active("P_meaning"));
}

TEST(MeaningCard, AWordWithoutASenseSaysNoMeaningFoundInTheLanguage) {
  Game g;
  start(g, 2, {level_with("ARDINDAN")});
  find_word(g, "ARDINDAN");
  g.run("tap 0_1");
  const nlohmann::json m = g.state()["meaning"];
  ASSERT_FALSE(m.is_null());
  EXPECT_EQ(m["pos"], "");
  EXPECT_TRUE(m["senses"].empty());
  EXPECT_EQ(g.text("meaning_pos"), "No meaning found");
  EXPECT_EQ(g.find("meaning_pos")->get<eng::Text>()->drawn(), "Anlamı bulunamadı");
}

TEST(MeaningCard, TheCardSaysLoadingUntilThePagesFileArrivesAndThenFillsItselfIn) {
  // The page's fetcher: holds each request until the test answers it.
  struct LateFetcher : eng::FileFetcher {
    std::vector<std::pair<std::string, Done>> asked;
    void fetch(const std::string& name, Done done) override { asked.emplace_back(name, std::move(done)); }
  };
  auto fetcher = std::make_shared<LateFetcher>();
  eng::Log log;
  auto shelf = std::make_shared<game::MeaningShelf>(fetcher, "data/", log);
  int arrivals = 0;
  shelf->on_arrival = [&] { ++arrivals; };
  Game g([&](game::GameOptions& o) { o.meanings = shelf; });
  start(g, 1, {level_with("DOG")});
  find_word(g, "DOG");
  g.run("tap 0_1");
  nlohmann::json m = g.state()["meaning"];
  ASSERT_FALSE(m.is_null());
  EXPECT_TRUE(m["loading"].get<bool>());
  EXPECT_EQ(g.text("meaning_pos"), "Loading…");
  g.run("frames 5");
  EXPECT_TRUE(g.state()["meaning"]["loading"].get<bool>());
  ASSERT_EQ(fetcher->asked.size(), 1u) << "asked once, not once a frame";
  EXPECT_EQ(fetcher->asked[0].first, "data/meanings-en.txt");
  fetcher->asked[0].second({true, "# source: Test Net\nDOG\tn\ta friendly animal|a second sense\n", ""});
  EXPECT_EQ(arrivals, 1);
  g.run("frames 1");
  m = g.state()["meaning"];
  EXPECT_FALSE(m["loading"].get<bool>());
  EXPECT_EQ(m["pos"], "noun");
  EXPECT_EQ(m["senses"], nlohmann::json::array({"a friendly animal", "a second sense"}));
  EXPECT_EQ(g.text("meaning_source"), "Source: Test Net");
  // A restart's new scene keeps the page's shelf: the book is not asked for again.
  g.run("restart");
  g.play();
  EXPECT_EQ(fetcher->asked.size(), 1u);
}

TEST(MeaningCard, OnlyALanguageWhoseRowNamesAMeaningsFileAsksForOne) {
  // German, Spanish and French have no sense source: asking for their file would only fail (a
  // request a visit on the page), so their words have no meaning at once.
  struct CountingFetcher : eng::FileFetcher {
    std::vector<std::string> asked;
    void fetch(const std::string& name, Done) override { asked.push_back(name); }
  };
  for (const board::LanguageRow& row : board::kLanguages) {
    SCOPED_TRACE(std::string(row.code));
    auto fetcher = std::make_shared<CountingFetcher>();
    eng::Log log;
    game::MeaningShelf shelf(fetcher, "data/", log);
    std::shared_ptr<const game::MeaningBook> book;
    const game::MeaningShelf::Status status = shelf.book(row.stored, book);
    if (row.meanings.empty()) {
      EXPECT_EQ(status, game::MeaningShelf::Status::Missing);
      EXPECT_TRUE(fetcher->asked.empty());
    } else {
      EXPECT_EQ(status, game::MeaningShelf::Status::Loading);
      EXPECT_EQ(fetcher->asked, std::vector<std::string>{"data/" + std::string(row.meanings)});
    }
  }
}

TEST(MeaningCard, AFileThatDoesNotComeLeavesTheWordsWithoutAMeaning) {
  struct FailingFetcher : eng::FileFetcher {
    void fetch(const std::string&, Done done) override { done({false, "", "no connection"}); }
  };
  eng::Log log;
  std::vector<std::string> lines;
  log.add_sink([&](const std::string& line) { lines.push_back(line); });
  auto shelf = std::make_shared<game::MeaningShelf>(std::make_shared<FailingFetcher>(), "data/", log);
  Game g([&](game::GameOptions& o) { o.meanings = shelf; });
  start(g, 1, {level_with("DOG")});
  find_word(g, "DOG");
  g.run("tap 0_1");
  EXPECT_FALSE(g.state()["meaning"]["loading"].get<bool>());
  EXPECT_EQ(g.text("meaning_pos"), "No meaning found");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("data/meanings-en.txt (no connection)"), std::string::npos) << lines[0];
}

}  // namespace
