#include "board/tools/climb_order.h"

#include <gtest/gtest.h>

#include "board/tools/curve_values.h"

namespace {

using namespace levels;

struct Block {
  double letters = 0, long_share = 0, words = 0;
};

// Each block's averages after the levels take the order's places.
std::vector<Block> blocks_of(const std::vector<ClimbLevel>& levels, const std::vector<int>& order) {
  std::vector<Block> out;
  for (std::size_t first = 0; first + kCurveBlock <= order.size(); first += kCurveBlock) {
    double answers = 0, letters = 0, long_answers = 0;
    for (std::size_t k = first; k < first + kCurveBlock; ++k) {
      const ClimbLevel& l = levels[order[k]];
      answers += l.answers, letters += l.letters, long_answers += l.long_answers;
    }
    out.push_back({letters / answers, long_answers / answers, answers / kCurveBlock});
  }
  return out;
}

// Five blocks of levels: block b's level k has `words` answers of `letters[b]` letters each,
// `longs[b]` of them long, every seventh a breather with 4 answers of 3 letters.
std::vector<ClimbLevel> list_of(const std::vector<int>& letters, const std::vector<int>& longs) {
  std::vector<ClimbLevel> out;
  for (std::size_t b = 0; b < letters.size(); ++b) {
    for (int k = 0; k < kCurveBlock; ++k) {
      bool breather = k % 7 == 6;
      // Half the levels a letter shorter and half a letter longer, so blocks can trade.
      int spread = k % 2 ? 1 : -1;
      if (breather) out.push_back({4, 12, 0, true});
      else out.push_back({7, 7 * (letters[b] + spread), longs[b] + spread, false});
    }
  }
  return out;
}

TEST(ClimbOrder, ABlockThatFallsTakesLongerLevelsFromTheBlocksAfterIt) {
  // Block 3 falls below block 2; the later blocks have length to give.
  auto levels = list_of({4, 5, 5, 6, 7}, {1, 2, 1, 3, 4});
  auto order = climb_order(levels, kCurveBlock);
  auto b = blocks_of(levels, order);
  ASSERT_EQ(b.size(), 5u);
  for (std::size_t i = 1; i < b.size(); ++i) {
    EXPECT_GE(b[i].letters, b[i - 1].letters) << "block " << i + 1;
    EXPECT_GE(b[i].long_share, b[i - 1].long_share) << "block " << i + 1;
    EXPECT_DOUBLE_EQ(b[i].words, b[0].words) << "words per level stay as they were";
    if (i >= 2) EXPECT_GT(b[i].letters, b[i - 2].letters) << "block " << i + 1 << " rises over 1,000 levels";
    if (i >= 2) EXPECT_GT(b[i].long_share, b[i - 2].long_share) << "block " << i + 1;
  }
  for (int k = 0; k < kCurveBlock; ++k) EXPECT_EQ(order[k], k) << "a level before first_movable stays";
  for (std::size_t k = 0; k < order.size(); ++k) {
    EXPECT_EQ(levels[order[k]].breather, levels[k].breather) << "a breather keeps a breather's place";
  }
}

TEST(ClimbOrder, AListThatClimbsAlreadyStaysAsItIs) {
  auto levels = list_of({4, 5, 6, 7, 8}, {1, 2, 3, 4, 5});
  auto order = climb_order(levels, 0);
  for (std::size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k], static_cast<int>(k));
}

}  // namespace
