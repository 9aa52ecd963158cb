#pragma once
// Randomness seam: uniform integers from a generator a test can seed.
#include <cstdint>
#include <limits>
#include <random>

namespace common {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // 0 .. n-1 (0 when n <= 1).
  int Below(int n) {
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
  }
  // lo .. hi inclusive (lo when hi < lo), over the whole 32-bit range too.
  int Between(int lo, int hi) {
    if (hi <= lo) return lo;
    const int64_t span = int64_t{hi} - lo;
    // Ranges that fit an int draw exactly as Below does, so seeded games stay as they were.
    if (span < std::numeric_limits<int>::max()) return lo + Below(static_cast<int>(span) + 1);
    return static_cast<int>(lo + std::uniform_int_distribution<int64_t>(0, span)(engine_));
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace common
