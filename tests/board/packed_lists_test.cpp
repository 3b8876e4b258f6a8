// The compact forms of the page's lists: hand-made packed texts expand to their lists, malformed
// ones are refused, and every shipped list packed by the build's own packer comes back exact.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "board/packed_lists.h"

#ifndef WORDGAME_TEST_ASSETS
// Without a path from the build, assets is looked up relative to the working directory.
#define WORDGAME_TEST_ASSETS "assets"
#endif

namespace {

using game::expand_packed_list;

TEST(PackedLists, ExpandToTheirLists) {
  struct Case {
    const char* packed;
    const char* list;
  };
  // In the words form a digit says how many letters to keep from the word before: after ARE, 2T
  // gives ART, and after BEE, 1AR gives BAR. In the records form an entry is letter positions in
  // the grid's letters, then column and row: with ERA, 1202 is R, A, column 0, row 2. Bars part
  // across, down and grid.
  const Case cases[] = {
      {"#packed words\n# a comment\n# two\n0ARE2T0BEE1AR1İKİ", "# a comment\n# two\nARE\nART\nBEE\nBAR\nBİKİ\n"},
      {"#packed words\n", ""},
      {"#packed records\n1202 221|0102|33ERA\n\n",
       "{\"a\":[\"RA,0,2\",\"A,2,1\"],\"d\":[\"ER,0,2\"],\"o\":\"3,3,ERA\"}\n\n"},
      {"#packed records\n01201||22ÇİN", "{\"a\":[\"ÇİN,0,1\"],\"d\":[],\"o\":\"2,2,ÇİN\"}"},
      {"ARE\nEAR\n", "ARE\nEAR\n"},  // a plain list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.packed);
    std::string error;
    auto list = expand_packed_list(c.packed, &error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(*list, c.list);
  }
}

TEST(PackedLists, RefuseMalformedForms) {
  // Each text breaks one rule. Among them are a first word without its digit, 5 letters kept from
  // a three-letter word, a bar too few or too many, position 9 in three letters, an entry with no
  // letters, and a grid without its row digit or its letters.
  for (const char* bad : {"#packed words\nARE", "#packed words\n0ARE5X", "#packed records\n012|33ERA",
                          "#packed records\n012||33ERA|", "#packed records\n912||33ERA", "#packed records\n0A2||33ERA",
                          "#packed records\n02||33ERA", "#packed records\n012||3ERA", "#packed records\n012||33"}) {
    std::string error;
    EXPECT_FALSE(expand_packed_list(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PackedLists, EveryShippedListComesBackExactFromThePacker) {
  const std::filesystem::path assets = WORDGAME_TEST_ASSETS;
  const std::filesystem::path packer = assets / ".." / "scripts" / "pack_list.py";
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "wordgame-packed-list-test.txt";
  int lists = 0;
  // A list that is not in the assets folder is skipped, and the count at the end keeps the test
  // from passing with fewer than two lists checked.
  for (const char* name : {"en", "tr", "dict-en", "dict-tr", "daily-en", "daily-tr"}) {
    const std::filesystem::path list = assets / "levels" / (std::string(name) + ".txt");
    if (!std::filesystem::exists(list)) continue;
    SCOPED_TRACE(name);
    const std::string form = std::string(name).rfind("dict-", 0) == 0 ? "words" : "records";
    // The quotes keep paths with spaces whole in the shell.
    const std::string cmd = "python3 '" + packer.string() + "' " + form + " '" + list.string() + "' '" +
                            out.string() + "' --no-deflate";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const std::string packed = read_file(out);
    // A plain list also expands to itself, so the comparison below would hold even if nothing had
    // been packed. This line rules that out.
    EXPECT_EQ(packed.rfind("#packed ", 0), 0u) << "shipped plain";
    auto expanded = expand_packed_list(packed);
    ASSERT_TRUE(expanded);
    EXPECT_EQ(*expanded, read_file(list));
    ++lists;
  }
  std::filesystem::remove(out);
  EXPECT_GE(lists, 2);
}

}  // namespace
