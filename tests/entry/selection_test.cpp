// Letter selection, trace segments and the word check, driven through the real pointer input.
#include <gtest/gtest.h>

#include "economy/move_tiles.h"
#include "entry/input_btn.h"
#include "mini_level.h"
#include "platform/time/wait.h"
#include "platform/ui/animator.h"
#include "platform/ui/polyline.h"

using namespace entry_test;

namespace {

struct SelectionTest : ::testing::Test {
  MiniLevel m;
  void SetUp() override {
    // Wheel A B C D; words ABC (row 0) and DAB (column 0, downwards from row 2).
    m.level("ABCD", {{"ABC", {"0_0", "1_0", "2_0"}}, {"DAB", {"0_2", "0_1", "0_0"}}});
  }
  eng::Vec3 world_of(const char* name) { return m.s.get(m.s.find(name))->position(); }
  eng::Polyline* poly(eng::ObjectId seg) { return m.s.get(seg)->get<eng::Polyline>(); }
};

TEST_F(SelectionTest, BackOverAChosenLetterAddsNothingAndRemovesNothing) {
  m.press("L_0");
  m.move("L_1");
  m.move("L_0");
  m.move("L_2");
  EXPECT_EQ(m.cm->word_generate, "ABC");
  ASSERT_EQ(m.cm->Letter_selected.size(), 3u);
  EXPECT_EQ(game::input_btn::index_tap, 3);
  EXPECT_TRUE(m.s.get(m.s.find("glow"))->active_self());
  m.release();
  EXPECT_EQ(game::input_btn::index_tap, 0);
  EXPECT_TRUE(m.t.log.contains("GOOD"));
}

TEST_F(SelectionTest, OneLetterSelectionIsCheckedAndLeavesNoSegment) {
  m.press("L_3");
  ASSERT_EQ(m.segments().size(), 1u);
  eng::Vec2 elsewhere = m.screen_of("L_3") + eng::Vec2{40, 300};
  m.move_to(elsewhere);
  eng::Vec3 finger = m.s.camera().screen_to_world(elsewhere);
  eng::Polyline* open = poly(m.segments()[0]);
  EXPECT_NEAR(open->points()[0].x, world_of("L_3").x, 1e-5f);
  EXPECT_NEAR(open->points()[1].x, finger.x, 1e-4f);
  EXPECT_NEAR(open->points()[1].y, finger.y, 1e-4f);
  m.release();
  EXPECT_TRUE(m.t.log.contains("D"));
  EXPECT_TRUE(m.t.log.contains("BAD"));
  EXPECT_TRUE(m.segments().empty());
  EXPECT_TRUE(m.cm->Letter_selected.empty());
  EXPECT_EQ(m.cm->word_generate, "");
  EXPECT_FALSE(m.s.get(m.s.find_any("glow"))->active_self());
  // Rejected: the button is back to its off colours at once.
  EXPECT_EQ(m.s.get(m.s.find("L_3"))->get<eng::Image>()->color(), m.cm->color_off);
  EXPECT_FALSE(m.s.get(m.s.find("L_3"))->get<game::input_btn>()->is_selected);
}

TEST_F(SelectionTest, ThreeLettersLeaveTwoPinnedSegmentsUntilTheReset) {
  m.press("L_0");
  m.move_to(m.screen_of("L_0") + eng::Vec2{5, 200});  // the finger wanders off between letters
  m.move("L_1");
  m.move("L_2");
  ASSERT_EQ(m.segments().size(), 3u);
  m.release();
  auto segs = m.segments();
  ASSERT_EQ(segs.size(), 2u);
  const char* ends[][2] = {{"L_0", "L_1"}, {"L_1", "L_2"}};
  for (int i = 0; i < 2; ++i) {
    eng::Vec3 a = world_of(ends[i][0]), b = world_of(ends[i][1]);
    const auto& pts = poly(segs[i])->points();
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_NEAR(pts[0].x, a.x, 1e-5f);
    EXPECT_NEAR(pts[0].y, a.y, 1e-5f);
    EXPECT_NEAR(pts[1].x, b.x, 1e-5f);  // pinned exactly to the next letter
    EXPECT_NEAR(pts[1].y, b.y, 1e-5f);
    EXPECT_EQ(pts[0].z, 0);
    EXPECT_EQ(pts[1].z, 0);
  }
  // Found word: the closed segments stay through the reveal and go with the reset at 1.2 s.
  m.s.step_frames(eng::wait_frames(1.0f) + eng::wait_frames(0.2f) - 1);
  EXPECT_EQ(m.segments().size(), 2u);
  m.s.step_frame();
  EXPECT_TRUE(m.segments().empty());
}

TEST_F(SelectionTest, AcceptedWordTimeline) {
  m.drag({"L_0", "L_1", "L_2"});  // ABC, released in this frame
  const int64_t released = m.s.frame();
  int flying = 0;
  for (eng::ObjectId id : m.s.roots())
    if (auto* mv = m.s.component<game::move_tiles>(id); mv && mv->ismove) ++flying;
  EXPECT_EQ(flying, 3);
  EXPECT_EQ(m.cell_letter_color("1_0"), kHiddenLetter);
  // show_word at 1.0 s colours the word's letters on the board.
  m.s.step_frames(eng::wait_frames(1.0f) - 1);
  EXPECT_EQ(m.cell_letter_color("1_0"), kHiddenLetter);
  m.s.step_frame();
  EXPECT_EQ(m.s.frame() - released, eng::wait_frames(1.0f));
  EXPECT_EQ(m.cell_letter_color("0_0"), m.cm->cell_txt_color);
  EXPECT_EQ(m.cell_letter_color("2_0"), m.cm->cell_txt_color);
  EXPECT_EQ(m.cell_letter_color("0_1"), kHiddenLetter);
  // The reset at 1.2 s strikes the word and its cells and advances the counter.
  EXPECT_EQ(m.data->word_list.size(), 2u);
  m.s.step_frames(eng::wait_frames(0.2f));
  EXPECT_EQ(m.data->word_list, std::vector<std::string>{"DAB"});
  EXPECT_EQ(m.data->lettter_cell_pos, (std::vector<std::string>{"", "0_2", "0_1"}));
  EXPECT_EQ(m.counter_text(), "word:1/2");
  EXPECT_EQ(m.cm->word_generate, "");
  EXPECT_EQ(m.s.get(m.s.find("L_0"))->get<eng::Image>()->color(), m.cm->color_off);
  // The sparks have arrived and removed themselves.
  m.s.step_frames(60);
  for (eng::ObjectId id : m.s.roots()) {
    if (!m.s.get(id)->is_template()) {
      EXPECT_EQ(m.s.component<game::move_tiles>(id), nullptr);
    }
  }
}

TEST_F(SelectionTest, SameWordTwiceIsRejectedAndTheCounterStays) {
  m.drag({"L_0", "L_1", "L_2"});
  m.s.step_frames(eng::wait_frames(1.0f) + eng::wait_frames(0.2f));
  ASSERT_EQ(m.counter_text(), "word:1/2");
  m.t.log.clear();
  m.drag({"L_0", "L_1", "L_2"});
  EXPECT_TRUE(m.t.log.contains("BAD"));
  EXPECT_FALSE(m.t.log.contains("GOOD"));
  EXPECT_EQ(m.counter_text(), "word:1/2");
  EXPECT_TRUE(m.segments().empty());
}

// A word begun during a found word's reveal, on letters the found word used: both are revealed,
// each reset strikes its own word, segments and lights, and the display shows the newest word.
TEST_F(SelectionTest, PressDuringTheRevealBeginsTheNextWordAndEachResetClearsItsOwn) {
  m.drag({"L_0", "L_1", "L_2"});  // ABC
  ASSERT_EQ(m.segments().size(), 2u);
  m.s.step_frames(5);
  m.press("L_3");
  m.move("L_0");
  EXPECT_TRUE(m.cm->start_tap);
  EXPECT_EQ(m.cm->word_generate, "DA");
  EXPECT_EQ(m.s.get(m.s.find("word_txt_display"))->get<eng::Text>()->text(), "DA");
  m.move("L_1");
  m.release();  // DAB, 6 frames after ABC
  EXPECT_TRUE(m.cm->revealing("ABC"));
  EXPECT_TRUE(m.cm->revealing("DAB"));
  EXPECT_EQ(m.segments().size(), 4u);
  // ABC's reset: its word and its segments go; L_0 and L_1 stay lit for DAB, L_2 goes out.
  m.s.step_frames(eng::wait_frames(1.0f) + eng::wait_frames(0.2f) - 6);
  EXPECT_EQ(m.data->word_list, std::vector<std::string>{"DAB"});
  EXPECT_EQ(m.counter_text(), "word:1/2");
  EXPECT_EQ(m.segments().size(), 2u);
  auto color_of = [&](const char* b) { return m.s.get(m.s.find(b))->get<eng::Image>()->color(); };
  EXPECT_EQ(color_of("L_0"), m.cm->color_on);
  EXPECT_EQ(color_of("L_2"), m.cm->color_off);
  EXPECT_FALSE(m.s.get(m.s.find_any("txt_display"))->get<eng::Animator>()->get_bool("hide"));
  EXPECT_EQ(m.s.get(m.s.find("word_txt_display"))->get<eng::Text>()->text(), "DAB");
  // DAB's reset ends the level.
  m.s.step_frames(6);
  EXPECT_TRUE(m.data->word_list.empty());
  EXPECT_TRUE(m.t.log.contains("game_end "));
  EXPECT_FALSE(m.cm->reveal_pending());
}

// The same word spelled again before its reset is refused as already found, and the refusal
// leaves the first one's reveal alone.
TEST_F(SelectionTest, WordInItsRevealSpelledAgainIsRejected) {
  m.drag({"L_0", "L_1", "L_2"});
  m.s.step_frames(5);
  m.t.log.clear();
  m.drag({"L_0", "L_1", "L_2"});
  EXPECT_TRUE(m.t.log.contains("BAD"));
  EXPECT_EQ(m.segments().size(), 2u);  // the first word's, still up
  EXPECT_EQ(m.s.get(m.s.find("L_0"))->get<eng::Image>()->color(), m.cm->color_on);
  EXPECT_EQ(m.data->word_list.size(), 2u);
  m.s.step_frames(eng::wait_frames(1.2f));
  EXPECT_EQ(m.data->word_list, std::vector<std::string>{"DAB"});
  EXPECT_EQ(m.counter_text(), "word:1/2");
  EXPECT_TRUE(m.segments().empty());
}

// A second finger's press lands on another button during a drag; the pointer events of that
// finger go to its own button.
TEST_F(SelectionTest, SecondFingerAddsNothingAndItsReleaseChecksTheWordSoFar) {
  m.press("L_0");
  m.move("L_1");
  auto* other = m.s.get(m.s.find("L_3"))->get<game::input_btn>();
  other->pointer_pressed({});
  EXPECT_EQ(m.cm->word_generate, "AB");
  EXPECT_EQ(m.cm->Letter_selected.size(), 2u);
  EXPECT_FALSE(other->is_selected);
  EXPECT_EQ(game::input_btn::index_tap, 2);
  m.t.log.clear();
  other->pointer_released({});
  EXPECT_FALSE(m.cm->start_tap);
  EXPECT_TRUE(m.t.log.contains("BAD"));  // "AB" is no word of the level
  EXPECT_EQ(m.cm->word_generate, "");
  EXPECT_EQ(game::input_btn::index_tap, 0);
}

// A power struck the last hidden cells without the end test: the next reset ends the level,
// even that of a rejected text.
TEST_F(SelectionTest, CellsStruckByAPowerEndTheLevelAtTheNextRelease) {
  m.data->lettter_cell_pos = {""};
  m.s.step_frame();
  EXPECT_FALSE(m.s.get(m.lev_panel)->active_self());
  m.drag({"L_3"});
  EXPECT_TRUE(m.t.log.contains("BAD"));
  EXPECT_TRUE(m.t.log.contains("game_end "));
  EXPECT_TRUE(m.s.get(m.lev_panel)->active_self());
  EXPECT_TRUE(m.data->lettter_cell_pos.empty());
}

TEST_F(SelectionTest, WordDifferingOnlyInCaseIsRejected) {
  MiniLevel lower;
  lower.level("abcd", {{"ABC", {"0_0", "1_0", "2_0"}}});
  lower.drag({"L_0", "L_1", "L_2"});
  EXPECT_TRUE(lower.t.log.contains("abc"));
  EXPECT_TRUE(lower.t.log.contains("BAD"));
  EXPECT_EQ(lower.data->word_list.size(), 1u);
}

TEST_F(SelectionTest, WordDisplayShowsTheLettersAndHidesAtTheReset) {
  eng::GameObject* panel = m.s.get(m.s.find_any("txt_display"));
  EXPECT_FALSE(panel->active_self());
  m.press("L_2");
  EXPECT_TRUE(panel->active_self());
  m.move("L_3");
  EXPECT_EQ(m.s.get(m.s.find("word_txt_display"))->get<eng::Text>()->text(), "CD");
  m.release();
  EXPECT_TRUE(panel->get<eng::Animator>()->get_bool("hide"));
  EXPECT_EQ(m.s.get(m.s.find_any("word_txt_display"))->get<eng::Text>()->text(), "");
}

TEST_F(SelectionTest, LevelEndsAtTheResetOfTheLastWord) {
  m.drag({"L_0", "L_1", "L_2"});
  m.s.step_frames(eng::wait_frames(1.2f) + 1);
  m.drag({"L_3", "L_0", "L_1"});
  m.s.step_frames(eng::wait_frames(1.0f) + eng::wait_frames(0.2f) - 1);
  EXPECT_FALSE(m.s.get(m.lev_panel)->active_self());
  m.s.step_frame();
  EXPECT_TRUE(m.t.log.contains("game_end "));
  EXPECT_TRUE(m.s.get(m.lev_panel)->active_self());
  EXPECT_TRUE(m.data->lettter_cell_pos.empty());
  m.s.step_frame();
  EXPECT_FALSE(m.s.find("L_0"));
  EXPECT_FALSE(m.s.find("0_0"));
}

// The wheel cleared under the finger (a level ended by a power's end test during a drag): the
// release reaches no button, so the controller ends the selection itself.
TEST_F(SelectionTest, SelectionEndsWhenItsButtonsAreRemovedUnderTheFinger) {
  m.press("L_0");
  m.move("L_1");
  m.data->clear_old_cells();
  m.s.step_frame();
  ASSERT_FALSE(m.s.find("L_0"));
  m.release();
  EXPECT_FALSE(m.cm->start_tap);
  EXPECT_TRUE(m.cm->Letter_selected.empty());
  EXPECT_TRUE(m.segments().empty());
  EXPECT_FALSE(m.s.get(m.s.find_any("glow"))->active_self());
  m.level("ABCD", {{"ABC", {"0_0", "1_0", "2_0"}}});
  m.drag({"L_0", "L_1", "L_2"});
  EXPECT_TRUE(m.cm->revealing("ABC"));
}

// The board cleared during a found word's reveal (the home button) and the same level built
// again: the pending reset must not strike the word from the new board.
TEST_F(SelectionTest, ResetOfAWordWhoseBoardWasClearedLeavesTheNextBoardAlone) {
  m.drag({"L_0", "L_1", "L_2"});
  m.s.step_frames(20);
  m.data->clear_old_cells();
  m.s.step_frame();
  m.level("ABCD", {{"ABC", {"0_0", "1_0", "2_0"}}, {"DAB", {"0_2", "0_1", "0_0"}}});
  m.s.step_frames(eng::wait_frames(1.2f));
  EXPECT_EQ(m.data->word_list, (std::vector<std::string>{"ABC", "DAB"}));
  EXPECT_EQ(m.data->lettter_cell_pos.size(), 6u);
  EXPECT_EQ(m.cm->word_generate, "");
  EXPECT_FALSE(m.cm->reveal_pending());
}

}  // namespace
