#pragma once
// Code page 437 glyphs whose byte a terminal obeys instead of drawing: BEL (7) beeps, TAB (9)
// jumps, SO (14) switches character set, and BS, LF, FF, CR and ESC move or start sequences.
// The games draw a look-alike in their place.
#include <cstdint>

namespace common {

// The byte itself when a terminal draws it; otherwise a visible stand-in:
// 7 (bullet) -> 249, 8 (inverse bullet) -> 219, 9 (circle) -> 'o', 10 (inverse circle) -> 219,
// 12 (female sign) -> 'Q', 13 (note) -> 244, 14 (double note) -> 244, 27 (left arrow) -> 17.
constexpr uint8_t VisibleGlyph(uint8_t byte) {
  switch (byte) {
    case 7:
      return 249;
    case 8:
      return 219;
    case 9:
      return 'o';
    case 10:
      return 219;
    case 12:
      return 'Q';
    case 13:
      return 244;
    case 14:
      return 244;
    case 27:
      return 17;
    default:
      return byte;
  }
}

}  // namespace common
