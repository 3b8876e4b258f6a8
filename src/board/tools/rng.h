#pragma once
// Deterministic random source for the level tools: the same seed gives the same numbers on
// every compiler and library, which std::uniform_*_distribution does not promise.
#include <cstdint>
#include <utility>
#include <vector>

namespace levels {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed ^ 0x9E3779B97F4A7C15ull) {}

  std::uint64_t next() {
    // SplitMix64: small, fast and well mixed for picking and shuffling.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  /// Uniform in [0, n); n must be positive.
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

  /// Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

  template <class T>
  void shuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[below(i)]);
  }
  template <class S>
  void shuffle_string(S& s) {
    for (std::size_t i = s.size(); i > 1; --i) std::swap(s[i - 1], s[below(i)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace levels
