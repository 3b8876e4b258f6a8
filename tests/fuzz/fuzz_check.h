#pragma once
// How a harness reports a fault: the reason on standard error, then abort, which libFuzzer and the
// corpus replay both take as a crash (libFuzzer keeps the input that caused it).
#include <cstdio>
#include <cstdlib>

namespace fuzz {

/// Stops the run with "<harness>: <what>" unless `ok`.
inline void check(bool ok, const char* harness, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "%s: %s\n", harness, what);
  std::abort();
}

}  // namespace fuzz
