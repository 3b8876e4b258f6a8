/*
 * Replaces the global new and delete with malloc and free, adding one to a running total for each
 * new; a measurement is the difference between two readings of that total.
 */
#include "common/counting_alloc.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
std::atomic<long> g_started{0};

void* allocate(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for exhausted memory, so a zero-size request
  // asks for one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace counting_alloc {
long allocations() { return g_allocations.load(std::memory_order_relaxed); }
// Keeps the current total as the baseline; the total itself is not reset.
void start() { g_started = allocations(); }
int stop() { return static_cast<int>(allocations() - g_started.load()); }
}  // namespace counting_alloc

// Every form of new allocates with malloc, every form of delete releases with free.
void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
