#pragma once
// The seasons' record counters and sums: a damaged record may hold anything, so they are held
// at the 32-bit limits instead of wrapping (or aborting a checked build).
#include <algorithm>
#include <cstdint>
#include <limits>

namespace common {

inline int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// total + amount, held at the 32-bit limits.
inline int32_t AddHeld(int32_t total, int64_t amount) {
  // amount is at most 32 bits in practice; clamp it first so the sum cannot overflow either.
  return Clamp32(int64_t{total} + Clamp32(amount));
}

}  // namespace common
