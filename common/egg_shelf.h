#pragma once
// The shelf of a season's easter eggs on rows 23 and 24.
#include <cstdint>
#include <span>

#include "doorkit/kit.h"

namespace common {

struct EggGlyph {
  uint8_t glyph;
  int colour;
};

// Egg k (from 1) at column 11k + 2 on row 23, its stand below; the count at column 74.
void DrawEggShelf(doorkit::Kit& kit, std::span<const EggGlyph> eggs,
                  std::span<const uint8_t> found);

}  // namespace common
