#include "board/lev_word.h"

#include "board/level_rules.h"

#include <gtest/gtest.h>

namespace {

using board::parse_lev_word;
using board::RecordFault;

TEST(LevWord, ReadsAndWritesTheExampleRecord) {
  const std::string line = R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"3,3,TCAR"})";
  auto r = parse_lev_word(line);
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.record->a, std::vector<std::string>{"CAT,0,2"});
  EXPECT_EQ(r.record->d, std::vector<std::string>{"CAR,0,2"});
  EXPECT_EQ(r.record->o, "3,3,TCAR");
  EXPECT_EQ(board::write_lev_word(*r.record), line);
}

TEST(LevWord, WritesUtf8LettersUnescapedAndEmptyLists) {
  board::lev_word rec{{"ÇİŞ,0,0"}, {}, "3,1,ŞİÇ"};
  EXPECT_EQ(board::write_lev_word(rec), R"({"a":["ÇİŞ,0,0"],"d":[],"o":"3,1,ŞİÇ"})");
  auto back = parse_lev_word(board::write_lev_word(rec));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back.record, rec);
}

TEST(LevWord, RefusesBadRecordsWithAReason) {
  struct Case {
    const char* line;
    RecordFault fault;
  };
  const Case cases[] = {
      {R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"3,3,TCAR")", RecordFault::Json},
      {R"(["CAT,0,2"])", RecordFault::Json},
      {"", RecordFault::Json},
      {R"({"d":["CAR,0,2"],"a":["CAT,0,2"],"o":"3,3,TCAR"})", RecordFault::Members},
      {R"({"a":["CAT,0,2"],"d":["CAR,0,2"]})", RecordFault::Members},
      {R"({"a":[],"d":[],"o":"","x":1})", RecordFault::Members},
      {R"({"a":["CAT,0,2",3],"d":[],"o":"3,3,TCA"})", RecordFault::Types},
      {R"({"a":[],"d":"CAR,0,2","o":"3,3,TCA"})", RecordFault::Types},
      {R"({"a":[],"d":[],"o":33})", RecordFault::Types},
  };
  for (const auto& c : cases) {
    auto r = parse_lev_word(c.line);
    EXPECT_FALSE(r) << c.line;
    EXPECT_EQ(r.fault, c.fault) << c.line;
    EXPECT_FALSE(r.error.empty()) << c.line;
  }
}

// A deep tree is copied and freed recursively: at this depth it overflows the stack. The line is
// refused before any tree is built, while brackets inside strings do not count.
TEST(LevWord, RefusesDeepNestingBeforeBuildingATree) {
  const std::size_t depth = 10000;  // within the length a record may have
  const std::string deep = R"({"a":)" + std::string(depth, '[') + std::string(depth, ']') + R"(,"d":0})";
  auto r = parse_lev_word(deep);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.fault, RecordFault::Json);
  EXPECT_NE(r.error.find("nested deeper"), std::string::npos) << r.error;
  EXPECT_FALSE(parse_lev_word(R"({"a":[[]],"d":[],"o":"1,1,A"})"));
  EXPECT_TRUE(parse_lev_word(R"({"a":["[[{\"[,0,0"],"d":[],"o":"1,1,{"})"));
}

// The length limit sits above the longest record the board and wheel allow: a full 12 x 12 board
// with an across and a down entry from every cell, each word 12 letters written as escapes,
// parses; one byte over the limit is refused before anything is read.
TEST(LevWord, LengthLimitAboveTheLongestSoundRecord) {
  std::string letters;
  for (int i = 0; i < board::kMaxBoardSide; ++i) letters += "\\ud83d\\ude00";  // 12 bytes a letter
  std::string line = R"({"a":[)";
  for (const char* member : {"a", "d"}) {
    if (std::string(member) == "d") line += R"(],"d":[)";
    for (int c = 0; c < board::kMaxBoardSide; ++c)
      for (int r = 0; r < board::kMaxBoardSide; ++r)
        line += (c || r ? ",\"" : "\"") + letters + "," + std::to_string(c + 10) + "," + std::to_string(r + 10) + "\"";
  }
  line += R"(],"o":"12,12,)" + letters.substr(0, 8 * 12) + R"("})";
  ASSERT_LE(line.size(), board::kMaxRecordBytes);
  EXPECT_TRUE(parse_lev_word(line)) << parse_lev_word(line).error.substr(0, 200);
  auto over = parse_lev_word(std::string(board::kMaxRecordBytes + 1, ' '));
  EXPECT_FALSE(over);
  EXPECT_EQ(over.error, "longer than any level record can be (" + std::to_string(board::kMaxRecordBytes + 1) +
                            " bytes, at most " + std::to_string(board::kMaxRecordBytes) + ")");
}

TEST(LevWord, SplitsEntriesAndGridStrictly) {
  auto e = board::parse_word_entry("KİTAP,10,7");
  ASSERT_TRUE(e);
  EXPECT_EQ(e.value->word, "KİTAP");
  EXPECT_EQ(e.value->column, 10);
  EXPECT_EQ(e.value->row, 7);
  for (const char* bad : {"CAT,0", "CAT,0,2,1", ",0,2", "CAT,-1,2", "CAT,0.5,2", "CAT, 1,2",
                          "CAT,01,2", "CAT,,2", "CAT,0,x"}) {
    EXPECT_FALSE(board::parse_word_entry(bad)) << bad;
  }
  auto g = board::parse_grid_field("3,3,TCAR");
  ASSERT_TRUE(g);
  EXPECT_EQ(g.value->columns, 3);
  EXPECT_EQ(g.value->letters, "TCAR");
  EXPECT_FALSE(board::parse_grid_field("3,three,TCAR"));
  EXPECT_FALSE(board::parse_grid_field("3,3"));
  EXPECT_EQ(board::split_plain(",a,,", ','), (std::vector<std::string>{"", "a", "", ""}));
}

}  // namespace
