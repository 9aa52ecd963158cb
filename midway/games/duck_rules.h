#pragma once
// Duck Shoot rules: which duck flies, how it looks and scores, its pace and the sights.
#include <string>

namespace midway {

enum class DuckKind { Lucky, Golden, Plain };

struct TDuckLook {
  std::string Glyphs;  // two code page 437 bytes
  int Colour;
  int Points;
};

inline constexpr int kDuckShots = 8;
inline constexpr int kDucks = 10;
inline constexpr int kDuckStart = 6;
inline constexpr int kDuckEnd = 73;  // last column a duck is drawn at
inline constexpr int kSightsColumn = 39;

// r uniform in 0-99: 5% lucky, 25% golden, the rest plain.
DuckKind DuckKindFor(int r);
TDuckLook DuckLook(DuckKind kind);
// Duck n (1-10) gets faster: 92 ms a frame for the first, 65 for the tenth.
inline int DuckFrameMs(int n) { return 95 - 3 * n; }
// A shot hits when the duck's column is within two of the sights.
bool DuckInSights(int x);

}  // namespace midway
