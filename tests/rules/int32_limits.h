#pragma once
// The ends of the stored 32-bit range, for tests of values that must saturate there.
#include <cstdint>
#include <limits>

inline constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
inline constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
