/*
 * Expands one 64-bit seed into four words of generator state and derives integers and reals from
 * the generator's outputs. Each output advances the state, so the order of calls decides the
 * values, and one integer draw may use up several outputs.
 */
#include "platform/core/random.h"

#include <chrono>
#include <random>

namespace eng {

static uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

void Random::reseed(uint64_t seed) {
  // splitmix advances seed through its reference, so each word comes from a different step.
  for (auto& s : s_) s = splitmix(seed);
}

static inline uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t Random::next_u64() {
  // xoshiro256**
  uint64_t result = rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int32_t Random::range(int32_t lo, int32_t hi) {
  if (hi <= lo) return lo;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  // Rejection sampling keeps every value equally likely.
  uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  // For a span of 10 the limit ends in ...610, so the top 6 of the 2^64 values are drawn again.
  uint64_t v;
  do v = next_u64();
  while (v >= limit);
  return static_cast<int32_t>(lo + static_cast<int64_t>(v % span));
}

float Random::range(float lo, float hi) {
  // The top 53 bits over 2^53 - 1 make both 0 and 1 reachable.
  double u = static_cast<double>(next_u64() >> 11) * (1.0 / 9007199254740991.0);
  return static_cast<float>(lo + (hi - lo) * u);
}

uint64_t entropy_seed() {
  try {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
  } catch (...) {
    // No entropy source: the clock still differs from one launch to the next.
    uint64_t t = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return splitmix(t);
  }
}

}  // namespace eng
