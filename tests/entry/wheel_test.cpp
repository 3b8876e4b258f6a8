// The letter wheel: geometry of the ring, letters as code points, and the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "board/animation_cell.h"
#include "mini_level.h"
#include "platform/time/wait.h"

using namespace entry_test;

namespace {

// The letter is the text of the button's first child, so this reads what the player sees on the
// wheel rather than the stored letter list.
std::string label(eng::Scene& s, eng::ObjectId b) { return s.get(b)->child_object(0)->get<eng::Text>()->text(); }

TEST(Wheel, FourLettersStandAtQuarterTurnsCounterClockwiseWithUprightLabels) {
  MiniLevel m;
  m.level("WORD", {});
  ASSERT_EQ(m.data->_list_letters.size(), 4u);
  eng::Vec3 centre = m.s.get(m.wheel)->position();
  const float r = kRadius / 192.0f;
  const float want[4][2] = {{r, 0}, {0, r}, {-r, 0}, {0, -r}};  // L_0 in the template's direction
  for (int i = 0; i < 4; ++i) {
    eng::ObjectId b = m.data->_list_letters[i];
    eng::GameObject* o = m.s.get(b);
    EXPECT_EQ(o->name(), "L_" + std::to_string(i));
    EXPECT_EQ(o->parent(), m.wheel);
    EXPECT_NEAR(o->position().x - centre.x, want[i][0], 1e-4f) << i;
    EXPECT_NEAR(o->position().y - centre.y, want[i][1], 1e-4f) << i;
    // Adding 360 before the remainder makes a negative angle comparable: -90 for L_3 would read as
    // 270, which is 90 * 3.
    EXPECT_NEAR(std::fmod(o->euler().z + 360.0f, 360.0f), 90.0f * i, 1e-3f);
    eng::GameObject* l = o->child_object(0);
    float lz = l->euler().z;
    // Upright is tested from both sides of zero, because a tiny negative turn can read as just
    // under 360.
    EXPECT_TRUE(lz < 1e-3f || lz > 360 - 1e-3f) << "label " << i << " at " << lz;
    EXPECT_NEAR(l->position().x, o->position().x, 1e-5f);  // centred on its button
    EXPECT_NEAR(l->position().y, o->position().y, 1e-5f);
  }
  EXPECT_EQ(m.data->_list_letter, (std::vector<std::string>{"W", "O", "R", "D"}));
  // Four letters share the full turn, 360 / 4 = 90 degrees apart.
  EXPECT_TRUE(m.t.log.contains("90"));
  // The holders are gone; only the buttons remain under the wheel.
  EXPECT_EQ(m.s.get(m.wheel)->child_count(), 4);
}

TEST(Wheel, TurkishLettersAreOneButtonEachAndSpellTheirWords) {
  MiniLevel m;
  const std::string letters = "ÇĞİIÖŞÜ";
  m.level(letters, {{"ÇİĞ", {"0_0", "1_0", "2_0"}}, {"ÖŞÜI", {"0_4", "0_3", "0_2", "0_1"}}});
  ASSERT_EQ(m.data->_list_letters.size(), 7u);
  const char* each[] = {"Ç", "Ğ", "İ", "I", "Ö", "Ş", "Ü"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(label(m.s, m.data->_list_letters[i]), each[i]);
  std::vector<std::string> used;
  std::vector<std::string> path;
  for (const char* l : {"Ç", "İ", "Ğ"}) path.push_back(m.button_for(l, used));
  m.drag(path);
  EXPECT_TRUE(m.cm->revealing("ÇİĞ"));
  EXPECT_TRUE(m.t.log.contains("GOOD"));
  // The counter advances only at the found word's reset, 1.2 s after the release; the second word
  // stays unspelled, hence 1/2.
  m.s.step_frames(eng::wait_frames(1.2f) + 1);
  EXPECT_EQ(m.counter_text(), "word:1/2");
}

TEST(Wheel, RepeatedLetterGetsTwoButtons) {
  MiniLevel m;
  m.level("EYE", {});
  ASSERT_EQ(m.data->_list_letters.size(), 3u);
  // Buttons 0 and 2 both show E, so only their names tell them apart.
  EXPECT_EQ(label(m.s, m.data->_list_letters[0]), label(m.s, m.data->_list_letters[2]));
  EXPECT_NE(m.s.get(m.data->_list_letters[0])->name(), m.s.get(m.data->_list_letters[2])->name());
}

TEST(Shuffle, EveryPermutationEquallyLikelyFromTheBuildOrderEachTime) {
  MiniLevel m;
  m.level("ABC", {});
  std::map<std::string, int> seen;
  const int runs = 6000;
  for (int k = 0; k < runs; ++k) {
    m.data->Random_letter();
    std::string order;
    for (eng::ObjectId b : m.data->_list_letters) order += label(m.s, b);
    ++seen[order];
    // The shuffle changes the labels and leaves the letter list in build order.
    ASSERT_EQ(m.data->_list_letter, (std::vector<std::string>{"A", "B", "C"}));
    // Sorting the labels back to ABC proves that no letter was lost or doubled.
    std::sort(order.begin(), order.end());
    ASSERT_EQ(order, "ABC");
  }
  ASSERT_EQ(seen.size(), 6u);
  double chi2 = 0;
  // Each of the 3! = 6 orders is expected 6000 / 6 = 1000 times; an order seen 1050 times adds 50
  // * 50 / 1000 = 2.5.
  for (auto& [order, n] : seen) chi2 += (n - runs / 6.0) * (n - runs / 6.0) / (runs / 6.0);
  EXPECT_LT(chi2, 20.5);  // 5 degrees of freedom, p < 0.001
}

TEST(Shuffle, LettersSpinInPlaceAndKeepTheirNames) {
  MiniLevel m;
  m.level("ABCD", {});
  std::vector<eng::Vec3> before;
  for (eng::ObjectId b : m.data->_list_letters) before.push_back(m.s.get(b)->position());
  m.data->Random_letter();
  m.s.step_frames(5);
  EXPECT_GT(m.s.get(m.data->_list_letters[0])->get<game::animation_cell>()->angle, 0);
  // Long enough for the 37 steps of the spin to finish, so the positions below are those at rest.
  m.s.step_frames(37 * eng::wait_frames(0.02f));
  for (std::size_t i = 0; i < before.size(); ++i) {
    eng::GameObject* o = m.s.get(m.data->_list_letters[i]);
    EXPECT_EQ(o->name(), "L_" + std::to_string(i));
    EXPECT_NEAR(o->position().x, before[i].x, 1e-4f);
    EXPECT_NEAR(o->position().y, before[i].y, 1e-4f);
    // At least 1 rather than exactly 1, since the fade climbs past full opacity in its last steps.
    EXPECT_GE(o->child_object(0)->get<eng::Text>()->color().a, 1.0f);
  }
}

}  // namespace
