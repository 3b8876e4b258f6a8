// The rocket's word reveal: launch point and turn, the cells' start times, the counter after the
// last cell, the end test 2 s later, and a board cleared under the flight.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/lev_word.h"
#include "economy/rocket_animation.h"
#include "mini_level.h"
#include "platform/time/wait.h"

using namespace entry_test;

namespace {

bool listed(const std::vector<std::string>& v, const std::string& name) {
  return std::find(v.begin(), v.end(), name) != v.end();
}

struct RocketCase {
  const char* word;
  std::vector<std::string> cells;
  float angle;
};

class RocketTest : public ::testing::TestWithParam<RocketCase> {};

TEST_P(RocketTest, FliesAlongTheWordAndRevealsItsCellsInTurn) {
  const RocketCase& rc = GetParam();
  MiniLevel m;
  m.level("ABCD", {{rc.word, rc.cells}});
  const eng::Vec3 first = m.s.get(m.s.find(rc.cells.front()))->position();
  const eng::Vec3 last = m.s.get(m.s.find(rc.cells.back()))->position();
  m.data->rocket_word = rc.word;
  auto parts = board::split_plain(m.data->word_list_pos[0], '-');
  m.data->start_routine(m.data->run_cell_animation(parts, 0.16f));
  const int64_t launched = m.s.frame();

  eng::ObjectId rocket = m.s.get(m.canvas)->children().back();
  auto* flight = m.s.component<game::rocket_animation>(rocket);
  ASSERT_NE(flight, nullptr);
  EXPECT_EQ(m.data->angle_rocket, rc.angle);
  eng::Vec3 start = m.s.get(rocket)->position();
  if (rc.angle == 90) {  // along its row, from x = -5 to x = 5
    EXPECT_NEAR(start.x, -5, 1e-4f);
    EXPECT_NEAR(start.y, first.y, 1e-4f);
    EXPECT_NEAR(flight->traget_pos.x, 5, 1e-4f);
    EXPECT_NEAR(flight->traget_pos.y, last.y, 1e-4f);
    EXPECT_NEAR(m.s.get(rocket)->euler().z, 90, 1e-3f);
  } else {  // down its column, from y = 5 to y = -5
    EXPECT_NEAR(start.y, 5, 1e-4f);
    EXPECT_NEAR(start.x, first.x, 1e-4f);
    EXPECT_NEAR(flight->traget_pos.y, -5, 1e-4f);
    EXPECT_NEAR(flight->traget_pos.x, last.x, 1e-4f);
    float z = m.s.get(rocket)->euler().z;
    EXPECT_TRUE(z < 1e-3f || z > 360 - 1e-3f);
  }
  EXPECT_TRUE(flight->ismove);

  // Cell i starts 0.5 s after the launch and then every 0.16 s.
  const int64_t lead = eng::wait_frames(0.5f), gap = eng::wait_frames(0.16f);
  for (std::size_t i = 0; i < rc.cells.size(); ++i) {
    const int64_t due = launched + lead + gap * static_cast<int64_t>(i);
    m.s.step_frames(due - 1 - m.s.frame());
    EXPECT_TRUE(listed(m.data->lettter_cell_pos, rc.cells[i])) << i;
    m.s.step_frame();
    EXPECT_FALSE(listed(m.data->lettter_cell_pos, rc.cells[i])) << i;
    m.s.step_frame();  // the reveal's first turn, one frame later, shows the letter
    EXPECT_GT(m.s.get(m.s.find(rc.cells[i]))->child_object(0)->get<eng::Text>()->color().a, 0) << i;
  }
  // The word leaves the list 0.16 s after the last cell; the end test follows 2 s later.
  const int64_t cleaned = launched + lead + gap * static_cast<int64_t>(rc.cells.size());
  m.s.step_frames(cleaned - 1 - m.s.frame());
  EXPECT_EQ(m.counter_text(), "");
  m.s.step_frame();
  EXPECT_EQ(m.counter_text(), "word:1/1");
  EXPECT_TRUE(m.data->word_list.empty());
  m.s.step_frames(eng::wait_frames(2.0f) - 1);
  EXPECT_FALSE(m.t.log.contains("game_end "));
  m.s.step_frame();
  EXPECT_TRUE(m.t.log.contains("game_end "));
  EXPECT_TRUE(m.s.get(m.lev_panel)->active_self());
}

INSTANTIATE_TEST_SUITE_P(Words, RocketTest,
                         ::testing::Values(RocketCase{"ABC", {"0_0", "1_0", "2_0"}, 90},
                                           RocketCase{"DAB", {"1_2", "1_1", "1_0"}, 0}));

TEST(RocketBoardCleared, StopsAndTouchesNothingOfTheNextBoard) {
  MiniLevel m;
  m.level("ABCD", {{"ABC", {"0_0", "1_0", "2_0"}}});
  m.data->rocket_word = "ABC";
  m.data->start_routine(m.data->run_cell_animation(board::split_plain(m.data->word_list_pos[0], '-'), 0.16f));
  eng::ObjectId rocket = m.s.get(m.canvas)->children().back();
  m.s.step_frames(eng::wait_frames(0.5f) + 2);  // the first cell is struck
  m.data->clear_old_cells();                     // the level ends under the flight
  m.s.step_frame();
  m.level("ABCD", {{"ABC", {"0_0", "1_0", "2_0"}}});  // and the same board is built again
  m.s.step_frames(eng::wait_frames(3.0f));
  EXPECT_EQ(m.s.get(rocket), nullptr);
  EXPECT_EQ(m.data->word_list, std::vector<std::string>{"ABC"});
  EXPECT_EQ(m.data->lettter_cell_pos.size(), 4u);
  EXPECT_FALSE(m.t.log.contains("clean_word_list    ABC"));
}

TEST(SetRotate, ColumnRowOrNeither) {
  MiniLevel m;
  m.data->Set_rotate("3_4", "3_1");
  EXPECT_EQ(m.data->angle_rocket, 0);
  m.data->Set_rotate("0_2", "4_2");
  EXPECT_EQ(m.data->angle_rocket, 90);
  m.data->Set_rotate("0_0", "1_1");  // neither: unchanged
  EXPECT_EQ(m.data->angle_rocket, 90);
  m.data->Set_rotate("2_2", "2_2");  // one cell counts as vertical
  EXPECT_EQ(m.data->angle_rocket, 0);
}

TEST(WordLists, LastMatchRevealedFirstMatchesRemovedAndCounterRefreshed) {
  MiniLevel m;
  m.level("ABCD", {{"AB", {"0_0", "1_0"}}, {"CD", {"0_2", "0_1"}}, {"AB", {"3_3", "3_2"}}});
  auto cells = m.data->check_exist_word("AB");
  ASSERT_TRUE(cells);
  EXPECT_EQ(*cells, (std::vector<std::string>{"", "3_3", "3_2"}));
  EXPECT_EQ(m.data->index, 2);
  EXPECT_FALSE(m.data->check_exist_word("ab"));
  EXPECT_EQ(m.data->index, -1);
  m.data->clean_word_list("AB");
  EXPECT_EQ(m.data->word_list, std::vector<std::string>{"CD"});
  EXPECT_EQ(m.data->lettter_cell_pos, (std::vector<std::string>{"", "0_0", "1_0", "0_2", "0_1"}));
  EXPECT_EQ(m.counter_text(), "word:2/3");
  m.data->clean_word_list("");  // nothing removed, the counter still refreshed
  EXPECT_EQ(m.counter_text(), "word:2/3");
  EXPECT_TRUE(m.t.log.contains("clean_word_list    AB"));
}

}  // namespace
