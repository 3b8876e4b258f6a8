#pragma once
// The one source of randomness of the game. Seedable, so tests and the console's --seed repeat a
// run exactly (a run without one takes its seed from the system's entropy), and identical across toolchains (no std distributions, whose results differ
// between standard libraries).
#include <cstdint>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) { reseed(seed); }
  void reseed(uint64_t seed);
  /// Uniform integer in [lo, hi); returns lo when the range is empty.
  int32_t range(int32_t lo, int32_t hi);
  /// Uniform real in [lo, hi].
  float range(float lo, float hi);
  uint64_t next_u64();

 private:
  uint64_t s_[4]{};
};

/// A seed from the system's entropy (the operating system's random source, or the browser's).
uint64_t entropy_seed();

}  // namespace eng
