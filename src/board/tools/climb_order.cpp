#include "board/tools/climb_order.h"

#include <numeric>

#include "board/tools/curve_values.h"

namespace levels {

namespace {

// A block must beat the one before it by this much (and the one two before by twice this), so
// rounding never reads a tie as a fall.
constexpr double kLettersMargin = 0.002, kLongMargin = 0.0005;
// Swaps tried for one block before it is left as it is.
constexpr int kMostSwaps = 4000;

struct BlockSums {
  double answers = 0, letters = 0, long_answers = 0;
  double letters_mean() const { return answers ? letters / answers : 0; }
  double long_share() const { return answers ? long_answers / answers : 0; }
};

}  // namespace

std::vector<int> climb_order(const std::vector<ClimbLevel>& levels, int first_movable) {
  std::vector<int> order(levels.size());
  std::iota(order.begin(), order.end(), 0);
  const int blocks = static_cast<int>(levels.size()) / kCurveBlock;  // full blocks only
  auto sums = [&](int b) {
    BlockSums s;
    for (int k = b * kCurveBlock; k < (b + 1) * kCurveBlock; ++k) {
      const ClimbLevel& l = levels[order[k]];
      s.answers += l.answers, s.letters += l.letters, s.long_answers += l.long_answers;
    }
    return s;
  };
  std::vector<BlockSums> sum(blocks);
  for (int b = 0; b < blocks; ++b) sum[b] = sums(b);
  for (int b = 1; b < blocks; ++b) {
    if (b * kCurveBlock < first_movable) continue;
    for (int swaps = 0; swaps < kMostSwaps; ++swaps) {
      const BlockSums &prev = sum[b - 1], &here = sum[b];
      double want_letters = prev.letters_mean() + kLettersMargin;
      double want_long = prev.long_share() + kLongMargin;
      if (b >= 2) {
        want_letters = std::max(want_letters, sum[b - 2].letters_mean() + 2 * kLettersMargin);
        want_long = std::max(want_long, sum[b - 2].long_share() + 2 * kLongMargin);
      }
      double short_letters = want_letters - here.letters_mean(), short_long = want_long - here.long_share();
      if (short_letters <= 0 && short_long <= 0) break;
      // The gain of a swap: what it adds where the block is short (a long answer weighs as three
      // letters), never taking from the other count.
      auto gain = [&](const ClimbLevel& out, const ClimbLevel& in) {
        int dl = in.letters - out.letters, dg = in.long_answers - out.long_answers;
        if (in.answers != out.answers || in.breather != out.breather || dl < 0 || dg < 0) return 0.0;
        return (short_letters > 0 ? dl : 0) + (short_long > 0 ? 3.0 * dg : 0);
      };
      // The nearest later block that has a level to give, and its best swap.
      int best_here = -1, best_there = -1;
      double best = 0;
      for (int c = b + 1; c < blocks && best_here < 0; ++c) {
        for (int k = b * kCurveBlock; k < (b + 1) * kCurveBlock; ++k) {
          for (int m = c * kCurveBlock; m < (c + 1) * kCurveBlock; ++m) {
            double g = gain(levels[order[k]], levels[order[m]]);
            if (g > best) best = g, best_here = k, best_there = m;
          }
        }
      }
      if (best_here < 0) break;
      int c = best_there / kCurveBlock;
      const ClimbLevel &out = levels[order[best_here]], &in = levels[order[best_there]];
      double dl = in.letters - out.letters, dg = in.long_answers - out.long_answers;
      sum[b].letters += dl, sum[b].long_answers += dg;
      sum[c].letters -= dl, sum[c].long_answers -= dg;
      std::swap(order[best_here], order[best_there]);
    }
  }
  return order;
}

}  // namespace levels
