// The board builder through the real scene: the worked example, centring, record choice, and
// records that cannot be built.
#include <algorithm>
#include <cmath>

#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

const std::string kCatCar = R"({"a":["CAT,0,2"],"d":["CAR,0,2"],"o":"3,3,TCAR"})";

eng::Vec3 local(Game& g, const std::string& cell) {
  eng::GameObject* o = g.scene().get(g.scene().find(cell));
  EXPECT_NE(o, nullptr) << cell;
  return o ? o->local_position() : eng::Vec3{};
}

std::vector<std::string> names_under(Game& g, eng::ObjectId parent) {
  std::vector<std::string> out;
  for (eng::ObjectId id : g.scene().get(parent)->children())
    if (eng::GameObject* o = g.scene().get(id); o && !o->pending_removal()) out.push_back(o->name());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(BoardBuilder, WorkedExample) {
  Game g;
  g.use_levels({kCatCar});
  g.play();
  game::read_Data& d = g.data();
  EXPECT_EQ(d.word_list, (std::vector<std::string>{"CAT", "CAR"}));
  EXPECT_EQ(d.word_list_pos, (std::vector<std::string>{"-0_2-1_2-2_2", "-0_2-0_1-0_0"}));
  EXPECT_EQ(d.cell_position, "-0_2-1_2-2_2-0_2-0_1-0_0");
  EXPECT_EQ(d.lettter_cell_pos, (std::vector<std::string>{"", "0_2", "1_2", "2_2", "0_1", "0_0"}));
  EXPECT_EQ(d.n_word_Lev, 2);
  EXPECT_EQ(g.text("word_Display"), "word:0/2");
  EXPECT_EQ(g.scene().get(d.parent_cells)->size(), (eng::Vec2{330, 330}));

  struct Cell {
    const char* name;
    float x, y;
    const char* letter;
  };
  const Cell kept[] = {{"0_2", -110, 110, "C"}, {"1_2", 0, 110, "A"},   {"2_2", 110, 110, "T"},
                       {"0_1", -110, 0, "A"},   {"0_0", -110, -110, "R"}};
  for (const Cell& c : kept) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(local(g, c.name), (eng::Vec3{c.x, c.y, 0}));
    eng::GameObject* o = g.scene().get(g.scene().find(c.name));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->tag(), "cell_on");
    EXPECT_EQ(o->child_object(0)->get<eng::Text>()->text(), c.letter);
    EXPECT_EQ(o->get<eng::Image>()->color().a, 1.0f);
  }
  g.frames(1);  // no cell stays for the grid places that no word reaches
  for (const char* gone : {"1_1", "2_1", "1_0", "2_0"}) EXPECT_FALSE(g.find(gone)) << gone;
  EXPECT_TRUE(g.scene().find_all_with_tag("cell_off").empty());
  EXPECT_EQ(names_under(g, d.parent_cells), (std::vector<std::string>{"0_0", "0_1", "0_2", "1_2", "2_2"}));
}

// Odd counts put the middle cell at 0, even ones the middle pair at +-55; rows likewise.
TEST(BoardBuilder, GridsAreCentred) {
  struct Case {
    int columns, rows;
    float first_x, first_y;  // the cell 0_0
  };
  const Case cases[] = {{1, 1, 0, 0}, {3, 3, -110, -110}, {4, 2, -165, -55}, {8, 8, -385, -385}, {5, 4, -220, -165}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
    // One across word on the bottom row fills it, one down word the left column; they meet on B
    // in 0_0 (a 1 x 1 grid has room for the across word alone).
    const std::string across = "B" + std::string(static_cast<std::size_t>(c.columns - 1), 'A');
    const std::string down = std::string(static_cast<std::size_t>(c.rows - 1), 'A') + "B";
    const std::string downs = c.rows > 1 ? "\"" + down + ",0," + std::to_string(c.rows - 1) + "\"" : "";
    const std::string wheel = "B" + std::string(static_cast<std::size_t>(std::max(c.columns, c.rows) - 1), 'A');
    std::string rec = R"({"a":[")" + across + R"(,0,0"],"d":[)" + downs + R"(],"o":")" + std::to_string(c.columns) +
                      "," + std::to_string(c.rows) + "," + wheel + R"("})";
    Game g;
    g.use_levels({rec});
    g.play();
    EXPECT_EQ(local(g, "0_0"), (eng::Vec3{c.first_x, c.first_y, 0}));
    const std::string last_col = std::to_string(c.columns - 1) + "_0";
    const std::string top = "0_" + std::to_string(c.rows - 1);
    EXPECT_FLOAT_EQ(local(g, last_col).x, -c.first_x);
    EXPECT_FLOAT_EQ(local(g, top).y, -c.first_y);
    EXPECT_EQ(g.scene().get(g.data().parent_cells)->size(), (eng::Vec2{110.0f * c.columns, 110.0f * c.rows}));
  }
}

TEST(BoardBuilder, DownWordsRunDownwardsAndListsCanBeEmpty) {
  Game g;
  g.use_levels({R"({"a":[],"d":["SKY,1,2"],"o":"2,3,SKY"})", R"({"a":["GO,0,0"],"d":[],"o":"2,1,GO"})"});
  g.play();
  EXPECT_EQ(g.data().word_list_pos, (std::vector<std::string>{"-1_2-1_1-1_0"}));
  EXPECT_EQ(g.data().lettter_cell_pos, (std::vector<std::string>{"", "1_2", "1_1", "1_0"}));
  g.data().get_level_data(2);
  EXPECT_EQ(g.data().word_list_pos, (std::vector<std::string>{"-0_0-1_0"}));
}

// Every across word comes before every down word, in list order, with its position string at the
// same index; a cell shared by words is listed once, where it is first reached.
TEST(BoardBuilder, AcrossWordsThenDownWordsInListOrder) {
  Game g;
  g.use_levels({R"({"a":["AB,0,1","CD,0,0"],"d":["AC,0,1","BD,1,1"],"o":"2,2,ABCD"})"});
  g.play();
  EXPECT_EQ(g.data().word_list, (std::vector<std::string>{"AB", "CD", "AC", "BD"}));
  EXPECT_EQ(g.data().word_list_pos, (std::vector<std::string>{"-0_1-1_1", "-0_0-1_0", "-0_1-0_0", "-1_1-1_0"}));
  EXPECT_EQ(g.data().lettter_cell_pos, (std::vector<std::string>{"", "0_1", "1_1", "0_0", "1_0"}));
  EXPECT_EQ(g.text("word_Display"), "word:0/4");
}

// Two builds in one frame: the names find the new board's cells only, and only they remain.
TEST(BoardBuilder, RebuildInOneFrameLeavesOnlyTheNewBoard) {
  Game g;
  g.use_levels({kCatCar, R"({"a":["DOG,0,0"],"d":[],"o":"3,1,DOG"})"});
  g.play();
  g.data().get_level_data(1);
  g.data().get_level_data(2);
  eng::GameObject* cell = g.scene().get(g.scene().find("0_0"));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->child_object(0)->get<eng::Text>()->text(), "D");
  g.frames(1);
  EXPECT_EQ(names_under(g, g.data().parent_cells), (std::vector<std::string>{"0_0", "1_0", "2_0"}));
  EXPECT_EQ(g.data()._list_letters.size(), 3u);
  EXPECT_EQ(g.scene().get(g.data().letter_parent)->child_count(), 3);
}

TEST(BoardBuilder, LettersAreCodePoints) {
  Game g;
  g.use_levels({R"({"a":["ÇAY,0,0"],"d":[],"o":"3,1,YAÇ"})"});
  g.play();
  EXPECT_EQ(g.data()._list_letter, (std::vector<std::string>{"Y", "A", "Ç"}));
  EXPECT_EQ(g.scene().get(g.scene().find("0_0"))->child_object(0)->get<eng::Text>()->text(), "Ç");
  EXPECT_EQ(g.data().lettter_cell_pos.size(), 4u);
}

// The level number picks element n - 1 of the stored language's list; past the end play goes on
// from the first record while the number keeps growing.
TEST(BoardBuilder, RecordChoiceByLanguageAndWrapPastTheEnd) {
  const std::string en1 = R"({"a":["ONE,0,0"],"d":[],"o":"3,1,ONE"})";
  const std::string en2 = R"({"a":["TWO,0,0"],"d":[],"o":"3,1,TWO"})";
  const std::string tr1 = R"({"a":["BIR,0,0"],"d":[],"o":"3,1,BIR"})";
  const std::string tr2 = R"({"a":["IKI,0,0"],"d":[],"o":"3,1,IKI"})";
  struct Case {
    int lang, level;
    const char* word;
    int record;
  };
  const Case cases[] = {{1, 1, "ONE", 1}, {1, 2, "TWO", 2}, {2, 2, "IKI", 2},
                        {1, 3, "ONE", 1}, {2, 5, "BIR", 1}, {1, 4, "TWO", 2}};
  Game g;
  g.use_levels({en1, en2}, {tr1, tr2});
  g.play();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lang) + "/" + std::to_string(c.level));
    g.prefs().set("lang", c.lang);
    g.data().get_level_data(c.level);
    EXPECT_EQ(g.data().word_list, (std::vector<std::string>{c.word}));
    EXPECT_EQ(g.state()["record"], c.record);
    EXPECT_EQ(g.data().lang, c.lang);
  }
  EXPECT_TRUE(g.scene().log().contains("Level 3 is past the end of the en list (2 records): building record 1"));
}

// A stored language other than 1 and 2 keeps the list of the previous build.
TEST(BoardBuilder, OtherLanguageValueKeepsThePreviousList) {
  Game g;
  g.use_levels({R"({"a":["ONE,0,0"],"d":[],"o":"3,1,ONE"})"}, {R"({"a":["BIR,0,0"],"d":[],"o":"3,1,BIR"})"});
  g.prefs().set("lang", 2);
  g.play();
  g.prefs().set("lang", 7);
  g.data().get_level_data(1);
  EXPECT_EQ(g.data().word_list, (std::vector<std::string>{"BIR"}));
  EXPECT_EQ(g.data().lang, 7);
}

// A record that cannot be built is refused before the old board is touched, with one line naming
// the list and the level, and the next sound record is built.
TEST(BoardBuilder, FaultyRecordsAreSkippedWhole) {
  struct Case {
    const char* record;
    const char* reason;  // part of the log line
  };
  const Case cases[] = {
      {R"({"a":["CAT,0,2"],"d":[],"o":"3,3,TCA")", "not valid JSON"},
      {R"({"a":["CAT,1,2"],"d":[],"o":"3,3,TCA"})", "reaches outside the 3 x 3 grid"},
      {R"({"a":[],"d":["CAT,0,1"],"o":"3,3,TCA"})", "reaches outside the 3 x 3 grid"},
      {R"({"a":["CAT,x,2"],"d":[],"o":"3,3,TCA"})", "must be decimal integers"},
      {R"({"a":["CAT,0,0"],"d":[],"o":"3,0,TCA"})", "has no cells"},
      {R"({"a":[],"d":[],"o":"3,3,TCA"})", "no words"},
      {R"({"a":["CAT,0,0"],"o":"3,3,TCA"})", "expected \"d\""},
      // Larger than the board or the wheel can show.
      {R"({"a":["CAT,0,0"],"d":[],"o":"9999,9999,TCA"})", "larger than the board shows (12 x 12)"},
      {R"({"a":["CAT,0,0"],"d":[],"o":"13,1,TCA"})", "larger than the board shows"},
      {R"({"a":["CAT,0,0"],"d":[],"o":"3,1,TCAXYZUVW"})", "the wheel has 9 letters, it holds 8"},
      // Levels that could never be finished.
      {R"({"a":["CAT,0,0"],"d":[],"o":"3,1,TCX"})", "word CAT needs 1 x A, the wheel has 0"},
      {R"({"a":["CAT,0,2"],"d":["DOG,0,2"],"o":"3,3,CATDOG"})", "words cross at 0_2 on different letters"},
      {R"({"a":["CAT,0,2","CAT,0,0"],"d":[],"o":"3,3,TCA"})", "word CAT appears twice"},
  };
  const std::string good = R"({"a":["DOG,0,0"],"d":[],"o":"3,1,DOG"})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Game g;
    g.use_levels({kCatCar, c.record, good});
    g.play();
    g.frames(1);
    g.scene().log().clear();
    g.data().get_level_data(2);
    EXPECT_EQ(g.data().word_list, (std::vector<std::string>{"DOG"}));
    EXPECT_EQ(g.state()["record"], 3);
    int lines = 0;
    for (const auto& l : g.scene().log().recorded())
      if (l.find("Level list en, level 2 (record 2): ") == 0) {
        ++lines;
        EXPECT_NE(l.find(c.reason), std::string::npos) << l;
      }
    EXPECT_EQ(lines, 1);
  }
}

TEST(BoardBuilder, NoSoundRecordLeavesTheBoardAsItWas) {
  Game g;
  g.use_levels({kCatCar});
  g.play();
  g.frames(1);
  g.use_levels({R"({"a":["CAT,5,5"],"d":[],"o":"3,3,TCA"})"});
  g.data().get_level_data(1);
  g.frames(1);
  EXPECT_EQ(g.data().word_list, (std::vector<std::string>{"CAT", "CAR"}));
  EXPECT_TRUE(g.find("0_2"));
  EXPECT_EQ(g.data()._list_letters.size(), 4u);
  EXPECT_TRUE(g.scene().log().contains("Level list en has no record that can be built; the board is left as it was"));
}

}  // namespace
