#pragma once
// Randomness seam: uniform integers from a generator a test can seed.
#include <cstdint>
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
  // lo .. hi inclusive (lo when hi < lo).
  int Between(int lo, int hi) { return hi <= lo ? lo : lo + Below(hi - lo + 1); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace common
