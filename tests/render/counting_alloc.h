#pragma once
// Counts the global allocations made between start and stop. The replaced operators live in
// counting_alloc.cpp alone, where no new-expression sees them: inlined into a caller, the free()
// under a delete would sit beside that caller's new and read as a mismatched pair.
namespace counting_alloc {

/// Starts counting from zero.
void start();
/// Stops counting and returns the number of allocations since start().
int stop();

}  // namespace counting_alloc
