/*
 * Turns a roll into a kind of duck, a kind into its look and points, and a column into hit or
 * miss.
 */
#include "midway/games/duck_rules.h"

#include <cstdlib>

#include "common/screen_kit.h"

namespace midway {

DuckKind DuckKindFor(int r) {
  if (r < 5) return DuckKind::Lucky;
  if (r < 30) return DuckKind::Golden;
  return DuckKind::Plain;
}

TDuckLook DuckLook(DuckKind kind) {
  switch (kind) {
    case DuckKind::Lucky:
      return {common::Glyph(235) + ")", 13, 20};
    case DuckKind::Golden:
      return {"$)", 11, 30};
    case DuckKind::Plain:
      break;
  }
  return {"o)", 14, 10};
}

// Columns 37 to 41 hit; 36 and 42 miss.
bool DuckInSights(int x) { return std::abs(x - kSightsColumn) <= 2; }

}  // namespace midway
