/*
 * Replaces the ordinary global new and delete, so allocations from any thread pass through one
 * function that counts them while a flag is set. start() zeroes the counter before raising the
 * flag; stop() lowers the flag before reading.
 */
#include "counting_alloc.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};

void* allocate(std::size_t n) {
  if (g_counting) ++g_allocations;
  // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
  // for one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace counting_alloc {
void start() {
  g_allocations = 0;
  g_counting = true;
}
int stop() {
  g_counting = false;
  return g_allocations.load();
}
}  // namespace counting_alloc

// Every form of new allocates with malloc, every form of delete releases with free.
void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
