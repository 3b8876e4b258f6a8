#pragma once
// A counting global allocator for the benchmarks that report allocations per frame. Include it in
// exactly one source of a benchmark executable: it replaces operator new and delete.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> g_allocs{0};
inline long allocations() { return g_allocs.load(std::memory_order_relaxed); }
}  // namespace bench

// The counting operator new below pairs with these deletes through malloc and free; g++ cannot see
// through the replacement and warns about a mismatch that is not there.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t n) {
  bench::g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
