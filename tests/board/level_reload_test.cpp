// The level lists reloaded from a data folder in tool mode: the console's reload-levels (through
// Auto_levels' Create_lev), --levels-dir at start-up, and a bad list that keeps the old ones.
// Every language of the language table has its list in the folder, under its code.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "board/language_table.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

const char* const kEnA = R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"3,3,TCAR"})";
const char* const kEnB = R"({"a":["DOG,0,0"],"d":[],"o":"3,1,GOD"})";
const char* const kTr = R"({"a":["KİTAP,0,0"],"d":[],"o":"5,1,PATİK"})";
const char* const kDe = R"({"a":["BÄR,0,0"],"d":[],"o":"3,1,RÄB"})";
const char* const kEs = R"({"a":["AÑO,0,0"],"d":[],"o":"3,1,OÑA"})";
const char* const kFr = R"({"a":["MER,0,0"],"d":[],"o":"3,1,REM"})";

// A list file a language, in the language table's order, and where the folder keeps it.
using Lists = std::array<std::string, board::kLanguageCount>;
const char* const kListFiles[] = {"/en/all_levels.txt", "/tr/all_levels.txt", "/de/all_levels.txt",
                                  "/es/all_levels.txt", "/fr/all_levels.txt"};
static_assert(std::size(kListFiles) == board::kLanguageCount);

// The path is dir and name joined as they stand, so name has to begin with a slash. Binary mode
// keeps line ends such as \r\n exactly as given. An existing file is replaced, and the temporary
// stream closes at the end of its statement, so the text is on disk before any reload.
void put(const std::string& dir, const std::string& name, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(dir + name).parent_path());
  std::ofstream(dir + name, std::ios::binary) << text;
}

void put_lists(const std::string& dir, const Lists& lists) {
  for (std::size_t i = 0; i < lists.size(); ++i) put(dir, kListFiles[i], lists[i]);
}

// English and Turkish as given, the other languages one sound record each.
void put_lists(const std::string& dir, const std::string& en, const std::string& tr) {
  put_lists(dir, Lists{en, tr, kDe, kEs, kFr});
}

// The lists in play, one a language, to compare with same_as().
std::vector<game::LevelList> lists_in_play(Game& g) {
  std::vector<game::LevelList> out;
  for (const board::LanguageRow& row : board::kLanguages) out.push_back(g.lists().list_of(row.id));
  return out;
}

TEST(LevelReload, ReloadLevelsReadsEveryLanguagesListOfTheDataFolder) {
  Game g;
  put_lists(g.dir.path, Lists{std::string(kEnA) + "\n\n" + kEnB + "\r\n", std::string(kTr) + "\n", kDe,
                              std::string(kEs) + "\n" + kEs + "\n" + kEs, kFr});
  ASSERT_EQ(g.run("reload-levels"), "ok");
  EXPECT_FALSE(g.lists().Create_lev);
  ASSERT_EQ(g.lists().list_levels_en.size(), 2u);
  EXPECT_EQ(g.lists().list_levels_en[1], kEnB);
  ASSERT_EQ(g.lists().list_levels_tr.size(), 1u);
  EXPECT_EQ(g.lists().list_levels_de.size(), 1u);
  EXPECT_EQ(g.lists().list_levels_es.size(), 3u);
  EXPECT_EQ(g.lists().list_levels_fr.size(), 1u);
  EXPECT_TRUE(g.logged_part("en 2 records, tr 1 records, de 1 records, es 3 records, fr 1 records"));
  // The next build takes its record from the reloaded list.
  g.play();
  EXPECT_EQ(g.data().word_list, (std::vector<std::string>{"CAT", "CAR"}));
}

// Each language's button, after a reload, plays that language's reloaded list.
TEST(LevelReload, EachLanguagePlaysItsReloadedList) {
  const char* const words[] = {"DOG", "KİTAP", "BÄR", "AÑO", "MER"};
  static_assert(std::size(words) == board::kLanguageCount);
  for (const board::LanguageRow& row : board::kLanguages) {
    SCOPED_TRACE(row.code);
    Game g;
    put_lists(g.dir.path, kEnB, kTr);
    ASSERT_EQ(g.run("reload-levels"), "ok");
    ASSERT_EQ(g.run("tap " + std::string(row.button)), "ok");
    g.play();
    EXPECT_EQ(g.state()["list"], row.code);
    EXPECT_EQ(g.data().word_list, std::vector<std::string>{words[static_cast<std::size_t>(row.id)]});
  }
}

TEST(LevelReload, CreateLevIsTakenUpInTheNextFrame) {
  Game g;
  put_lists(g.dir.path, kEnB, kTr);
  // Sets the flag directly instead of going through the console, so the frame that follows has to
  // notice it, reload and clear it.
  g.lists().Create_lev = true;
  g.frames(1);
  EXPECT_FALSE(g.lists().Create_lev);
  EXPECT_EQ(g.lists().list_levels_en.size(), 1u);
  EXPECT_TRUE(g.lists().last_reload().ok);
}

// A fault in any language's list keeps every list in play as it was, with one line naming file
// and line.
TEST(LevelReload, ABadListKeepsTheOldLists) {
  struct Case {
    const char* name;
    Lists lists;
    const char* missing;  // a file removed, or nullptr
    const char* where;    // what the log line names
  };
  const std::string good = std::string(kEnA) + "\n";
  const std::string outside = R"({"a":["LONGWORD,0,0"],"d":[],"o":"3,1,ABC"})";
  const Case cases[] = {
      {"not a record on line 3", {good + "\n{\"a\":[", kTr, kDe, kEs, kFr}, nullptr, "/en/all_levels.txt:3: "},
      {"a word outside its grid", {good, std::string(kTr) + "\n" + outside, kDe, kEs, kFr}, nullptr,
       "/tr/all_levels.txt:2: "},
      {"an empty list", {good, "\n", kDe, kEs, kFr}, nullptr, "/tr/all_levels.txt: holds no level records"},
      {"a missing file", {good, kTr, kDe, kEs, kFr}, "/tr/all_levels.txt", "tr/all_levels.txt"},
      {"the last language's list bad", {good, kTr, kDe, kEs, std::string(kFr) + "\n" + outside}, nullptr,
       "/fr/all_levels.txt:2: "},
      {"a middle language's list missing", {good, kTr, kDe, kEs, kFr}, "/de/all_levels.txt", "de/all_levels.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    put_lists(g.dir.path, c.lists);
    if (c.missing) std::filesystem::remove(g.dir.path + c.missing);
    const std::vector<game::LevelList> before = lists_in_play(g);
    g.scene().log().clear();
    const std::string reply = g.run("reload-levels");
    EXPECT_EQ(reply.rfind("error: Level lists not reloaded", 0), 0u) << reply;
    EXPECT_NE(reply.find(c.where), std::string::npos) << reply;
    const std::vector<game::LevelList> after = lists_in_play(g);
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_TRUE(after[i].same_as(before[i])) << board::kLanguages[i].code;
    int lines = 0;
    for (const std::string& l : g.scene().log().recorded()) lines += l.find("Level lists") != std::string::npos;
    EXPECT_EQ(lines, 1);
  }
}

// Hostile records in a list: a line longer than any record can be is refused unread, and every
// reply and log line quotes at most a short prefix of what it refuses.
TEST(LevelReload, HostileRecordsAreRefusedWithShortMessages) {
  const std::string good = std::string(kEnA) + "\n";
  const std::string huge(std::size_t{20} << 20, 'a');  // 20 MB
  struct Case {
    const char* name;
    std::string line;
    const char* reason;
  };
  const Case cases[] = {
      {"a line of 20 MB", R"({"a":[")" + huge + R"(,0,0"],"d":[],"o":"3,1,CAT"})", "longer than"},
      {"an unterminated string", R"({"a":[")" + std::string(60000, 'a'), "not valid JSON"},
      {"a long member name", R"({"a":[],")" + std::string(60000, 'x') + R"(":[],"o":"1,1,A"})", "member 2 is"},
      {"a long entry", R"({"a":[")" + std::string(60000, 'A') + R"(,0"],"d":[],"o":"1,1,A"})", "fields, expected"},
      {"a long grid", R"({"a":["A,0,0"],"d":[],"o":")" + std::string(60000, '1') + R"("})", "expected columns,rows,letters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    put_lists(g.dir.path, good + c.line + "\n", kTr);
    g.scene().log().clear();
    const std::string reply = g.run("reload-levels");
    EXPECT_NE(reply.find(c.reason), std::string::npos) << reply.substr(0, 400);
    EXPECT_LT(reply.size(), 600u);
    for (const std::string& l : g.scene().log().recorded()) EXPECT_LT(l.size(), 600u) << l.substr(0, 400);
  }
}

// A list past the record cap is refused without its records being checked, and a line past the
// record limit as soon as it passes it: a 300 MB line (a sparse file) is not read to its end.
TEST(LevelReload, AListPastItsCapsIsRefusedAsSoonAsItPassesThem) {
  std::string at_cap;
  for (std::size_t i = 0; i < game::Auto_levels::kMaxListRecords; ++i) at_cap.append(kEnB).push_back('\n');
  struct Case {
    const char* name;
    std::string en;
    const char* reply;  // "ok", or a part of the error
  };
  const Case cases[] = {
      {"records up to the cap", at_cap, "ok"},
      {"one record past the cap", at_cap + kEnB + "\n",
       ":50001: the list passes 50000 records"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    put_lists(g.dir.path, c.en, kTr);
    const std::string reply = g.run("reload-levels");
    if (std::string(c.reply) == "ok") {
      EXPECT_EQ(reply, "ok");
      EXPECT_EQ(g.lists().list_levels_en.size(), game::Auto_levels::kMaxListRecords);
    } else {
      EXPECT_NE(reply.find(c.reply), std::string::npos) << reply;
    }
  }
  Game g;
  put_lists(g.dir.path, "", kTr);
  std::filesystem::resize_file(g.dir.path + "/en/all_levels.txt", std::uintmax_t{300} << 20);
  const game::LevelList en = g.lists().list_levels_en;
  const std::string reply = g.run("reload-levels");
  EXPECT_NE(reply.find("all_levels.txt:1: longer than"), std::string::npos) << reply.substr(0, 300);
  EXPECT_TRUE(g.lists().list_levels_en.same_as(en));
}

TEST(LevelReload, WithoutADataFolderNothingIsRead) {
  Game g;
  // An empty folder name is refused before any file is opened, and the reply says so.
  g.lists().levels_folder.clear();
  const game::LevelList en = g.lists().list_levels_en;
  EXPECT_EQ(g.run("reload-levels"), "error: Level lists not reloaded (the lists in play stay): no data folder to read them from");
  EXPECT_TRUE(g.lists().list_levels_en.same_as(en));
}

TEST(LevelReload, LevelsDirStartsTheGameOnItsLists) {
  // Declared before the game, so the folder outlives it and is still there for the later reload.
  scene_test::TempDir levels;
  put_lists(levels.path, kEnB, kTr);
  Game g(Game::Tweak([&](game::GameOptions& o) { o.levels_dir = levels.path; }));
  EXPECT_EQ(g.lists().list_levels_en.size(), 1u);
  g.play();
  EXPECT_EQ(g.data().word_list, (std::vector<std::string>{"DOG"}));
  // A later reload reads the same folder.
  put_lists(levels.path, std::string(kEnA) + "\n" + kEnB, kTr);
  ASSERT_EQ(g.run("reload-levels"), "ok");
  EXPECT_EQ(g.lists().list_levels_en.size(), 2u);
}

TEST(LevelReload, LevelsDirWithABadListStartsOnTheShippedLists) {
  scene_test::TempDir levels;
  put_lists(levels.path, "not a record\n", kTr);
  Game g(Game::Tweak([&](game::GameOptions& o) { o.levels_dir = levels.path; }));
  EXPECT_GT(g.lists().list_levels_en.size(), 1000u);
  EXPECT_TRUE(g.logged_part(levels.path + "/en/all_levels.txt:1: "));
  EXPECT_EQ(g.run("reload-levels x"), "error: reload-levels takes no arguments");
}

}  // namespace
