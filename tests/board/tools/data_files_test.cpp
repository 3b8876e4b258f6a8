// The data-folder tools: the conversion of numbered words and level files into a level list, the
// tag file and the task list, and every fault on which they stop.
#include "board/tools/data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "board/tools/data_commands.h"

namespace {

namespace fs = std::filesystem;
using levels::DataFileTools;

const char* const kExample = R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"3,3,TCAR"})";
// The same level before conversion, with word numbers in place of words: with 1:CAT:2:CAR, entry
// 1,0,2 becomes CAT,0,2.
const char* const kNumbered = R"({"a":["1,0,2"],"d":["2,0,2"],"o":"3,3,TCAR"})";

// Gives each test its own empty data folder and removes it afterwards, so no test sees another's
// files.
class DataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "wordgame-data-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer. The result
    // has no slash at its end, which is why every file name in these tests begins with one.
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }

  void put(const std::string& name, const std::string& text) {
    fs::create_directories(fs::path(dir_ + name).parent_path());
    std::ofstream(dir_ + name, std::ios::binary) << text;
  }
  // A file that does not exist reads as empty text, so a comparison with "" holds for a missing
  // file as well as an empty one.
  std::string get(const std::string& name) {
    std::ifstream in(dir_ + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Runs a command inside the test process and returns its status. The data folder is added to a
  // copy of the options, so callers never pass it.
  int run(const std::string& command, std::vector<std::string> positional = {},
          std::map<std::string, std::string> opts = {}) {
    opts["data-dir"] = dir_;
    return levels::run_data_command(command, positional, opts);
  }

  std::string dir_;
  eng::Log log_;
};

TEST_F(DataFiles, WorkedExampleThroughTheCommand) {
  put("/words.txt", "1:CAT:2:CAR");
  put("/levels/0", kNumbered);
  // Runs the built program itself, which covers its argument handling too. A count of 1 takes the
  // single level file named 0.
  const std::string cmd = std::string(WORDGAME_LEVELS_BIN) + " convert --count 1 --data-dir " + dir_;
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(get("/all_levels.txt"), std::string(kExample) + "\n");
  // The list is appended to: a second run adds the record again.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(get("/all_levels.txt"), std::string(kExample) + "\n" + kExample + "\n");
}

TEST_F(DataFiles, MissingWordNumberKeepsItsPlaceWithThePlaceholder) {
  put("/words.txt", "1:ONE:2:TWO:4:FOUR\n");
  DataFileTools t(dir_, log_);
  ASSERT_TRUE(t.rebuild_word_list());
  // Word 3 is absent, so its place is filled. Otherwise FOUR would move to index 2 and be taken
  // for word number 3.
  EXPECT_EQ(t.new_records, (std::vector<std::string>{"ONE", "TWO", "-------", "FOUR"}));
  // A second rebuild on the same tools starts afresh: entry k stays word number k + 1.
  ASSERT_TRUE(t.rebuild_word_list());
  EXPECT_EQ(t.new_records.size(), 4u);
  // A level may use the words around the gap, but not the gap itself.
  put("/levels/7", R"({"a":["4,0,0"],"d":["2,0,2"],"o":"4,3,FOURTW"})");
  ASSERT_TRUE(t.Load_lev_Data("7"));
  EXPECT_EQ(t.pending_lines().back(), R"({"a":["FOUR,0,0"],"d":["TWO,0,2"],"o":"4,3,FOURTW"})");
  put("/levels/8", R"({"a":["3,0,0"],"d":[],"o":"3,1,ABC"})");
  EXPECT_FALSE(t.Load_lev_Data("8"));
}

TEST_F(DataFiles, ReadWordsShowsAnEntryOfTheList) {
  put("/words.txt", "1:ONE:2:TWO:3:SIX");
  DataFileTools t(dir_, log_);
  // The argument counts from 0, so 2 picks SIX, the third word.
  ASSERT_TRUE(t.get_data_from_words_file(2));
  EXPECT_EQ(t.new_records, (std::vector<std::string>{"ONE", "TWO", "SIX"}));
  EXPECT_TRUE(log_.contains("1:SIX"));
  ASSERT_TRUE(t.get_data_from_words_file2());
  // The joined file holds the words alone, without their numbers.
  EXPECT_EQ(get("/data_file_2.txt"), "ONE:TWO:SIX");
}

TEST_F(DataFiles, TagsOnAMissingFileThenAgain) {
  DataFileTools t(dir_, log_);
  // The first call finds no file, so it returns no value but leaves an empty file behind. The
  // second call then returns an empty list, which is a different answer from no value.
  EXPECT_FALSE(t.Get_All_Tags().has_value());
  EXPECT_TRUE(fs::exists(dir_ + "/data_file_2.txt"));
  auto again = t.Get_All_Tags();
  ASSERT_TRUE(again.has_value());
  EXPECT_TRUE(again->empty());
  ASSERT_EQ(run("tag-add", {"urgent", "red"}), 0);
  ASSERT_EQ(run("tag-add", {"later", "blue"}), 0);
  // The commands wrote through their own tools, so t must read the file again to see both tags, in
  // the order they were added.
  EXPECT_EQ(t.Get_All_Tags(), (std::vector<std::string>{"urgent,red", "later,blue"}));
}

TEST_F(DataFiles, SetTaskChangesOnlyTheFirstMatchingLine) {
  // paint stands twice, to show that only its first line changes. sound is the start of sounds, to
  // show that the whole name has to match.
  put("/todolist.txt", "paint,open\nsound,open\npaint,open\nsounds,open\n");
  ASSERT_EQ(run("task-set", {"paint", "done"}), 0);
  EXPECT_EQ(get("/todolist.txt"), "paint,done\nsound,open\npaint,open\nsounds,open\n");
  ASSERT_EQ(run("task-set", {"sounds", "done"}), 0);
  EXPECT_EQ(get("/todolist.txt"), "paint,done\nsound,open\npaint,open\nsounds,done\n");
}

// Each fault stops the tool with status 1 and one line naming the file; the list gets nothing.
TEST_F(DataFiles, StopsAtTheFirstFault) {
  struct Case {
    const char* name;
    const char* words;  // nullptr: no words.txt
    const char* level0;
    const char* command;
    std::vector<std::string> args;
    std::map<std::string, std::string> opts;
  };
  // With a count of 2, level 0 converts and level 1 is missing, yet the list must stay empty, so
  // nothing is written until every level has passed. An empty words text still makes a file,
  // unlike nullptr. read-words gets no argument and falls back on its default entry, far past a
  // list of two words.
  const Case cases[] = {
      {"no word list", nullptr, kNumbered, "convert", {}, {{"count", "1"}}},
      {"a level file missing", "1:CAT:2:CAR", kNumbered, "convert", {}, {{"count", "2"}}},
      {"level file not a record", "1:CAT:2:CAR", "{\"a\":[", "convert", {}, {{"count", "1"}}},
      {"entry number not a number", "1:CAT:2:CAR", R"({"a":["x,0,2"],"d":[],"o":"3,3,TCAR"})", "convert", {}, {{"count", "1"}}},
      {"entry number past the list", "1:CAT:2:CAR", R"({"a":["3,0,2"],"d":[],"o":"3,3,TCAR"})", "convert", {}, {{"count", "1"}}},
      {"entry number zero", "1:CAT:2:CAR", R"({"a":["0,0,2"],"d":[],"o":"3,3,TCAR"})", "convert", {}, {{"count", "1"}}},
      {"entry without column", "1:CAT:2:CAR", R"({"a":["1,0"],"d":[],"o":"3,3,TCAR"})", "convert", {}, {{"count", "1"}}},
      // Both used to search for the next number for ever.
      {"word number not a number", "1:CAT:two:CAR", kNumbered, "convert", {}, {{"count", "1"}}},
      {"word numbers going back", "2:CAR:1:CAT", kNumbered, "convert", {}, {{"count", "1"}}},
      {"level name leaving the folder", "1:CAT:2:CAR", kNumbered, "convert", {}, {{"level", "../words.txt"}}},
      {"level name with a folder", "1:CAT:2:CAR", kNumbered, "convert", {}, {{"level", "/etc/passwd"}}},
      {"entry 4464 of a short list", "1:CAT:2:CAR", kNumbered, "read-words", {}, {}},
      {"join-words without words", "", kNumbered, "join-words", {}, {}},
      {"task-set without a task list", "1:CAT", kNumbered, "task-set", {"paint", "done"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run within one test and share its folder, so it is emptied each time to keep one
    // case's files from the next.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (c.words) put("/words.txt", c.words);
    put("/levels/0", c.level0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(c.command, c.args, c.opts), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(':'), std::string::npos) << err;
    // Exactly one line end, so a fault is reported once and nothing follows it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(get("/all_levels.txt"), "");
  }
}

TEST_F(DataFiles, TaskAndTagTextStayOneLineOfTheirFile) {
  put("/todolist.txt", "paint,open\n");
  // A line break in the new state would add a second task to the file, so the command refuses it
  // and leaves the file as it was.
  EXPECT_EQ(run("task-set", {"paint", "done\nevil,open"}), 1);
  EXPECT_EQ(run("task-set", {"missing", "done"}), 1);
  EXPECT_EQ(get("/todolist.txt"), "paint,open\n");
  EXPECT_EQ(run("tag-add", {"a\nb", "red"}), 1);
  EXPECT_EQ(run("tags", {}), 0);  // made empty, nothing listed
  EXPECT_EQ(get("/data_file_2.txt"), "");
}

}  // namespace
