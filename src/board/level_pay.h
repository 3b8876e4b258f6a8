#pragma once
// The pay of the levels ended and not yet paid, apart from the panel that counts it: 10 coins a
// word, fixed at the level's end (the player may build the next level before it is paid). Each
// level end queues its pay and schedules one delayed payment; the payments come due in the order
// of the pays, and a pay settled early (the level-complete panel left before its payment) makes
// the oldest pending payment a no-op. The pay is saved with a paid mark (the level's number), so
// that a launch finding the mark on the stored level goes on to the next one and never pays a
// level twice.
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/core/saturate.h"

namespace game {

class LevelPayQueue {
 public:
  static constexpr int32_t kCoinsPerWord = 10;

  /// The pay of an ended level and that level's number.
  struct LevelPay {
    int32_t coins = 0;
    int32_t level = 0;
  };

  /// The level after `lev` (a level number at the 32-bit limit stays there).
  static constexpr int32_t level_after(int32_t lev) { return eng::saturating_add(lev, 1); }

  /// True when the stored level `lev` was paid before the game closed: the paid mark is there
  /// (`has_mark`) and is `lev`.
  static constexpr bool paid_before_launch(bool has_mark, int32_t mark, int32_t lev) { return has_mark && mark == lev; }

  /// Queues the pay of a level of `words` words; one delayed payment must follow.
  void level_ended(int32_t words, int32_t level) { due_.push_back({kCoinsPerWord * words, level}); }

  /// A delayed payment came due: true when it pays (take_oldest then), false when its pay was
  /// settled early.
  bool payment_due() {
    if (settled_early_ == 0) return true;
    --settled_early_;
    return false;
  }

  /// The oldest pay, removed; none when nothing waits.
  std::optional<LevelPay> take_oldest() {
    if (due_.empty()) return std::nullopt;
    const LevelPay pay = due_.front();
    due_.pop_front();
    return pay;
  }

  /// Takes the oldest pay ahead of its payment, which then pays nothing.
  std::optional<LevelPay> settle_oldest() {
    std::optional<LevelPay> pay = take_oldest();
    if (pay) ++settled_early_;
    return pay;
  }

  bool empty() const { return due_.empty(); }

 private:
  std::deque<LevelPay> due_;  // each ended level whose payment is pending
  int settled_early_ = 0;     // payments still to come whose pays were taken early
};

}  // namespace game
