#pragma once
// Counts the global allocations, for the tests and benchmarks that hold a frame to none. Link
// counting_alloc.cpp into the executable: it replaces operator new and delete. The replaced
// operators live in that file alone, where no new-expression sees them: inlined into a caller,
// the free() under a delete would sit beside that caller's new and read as a mismatched pair.
namespace counting_alloc {

/// Allocations made since the program started (any thread).
long allocations();
/// Starts counting from zero.
void start();
/// Stops counting and returns the number of allocations since start().
int stop();

}  // namespace counting_alloc
