#pragma once
// The three endings of Closing Night, by a hero's Ending byte.

namespace backlot {

inline constexpr int kEndings = 3;

// The name of ending 1..3; empty for any other number (a damaged or foreign byte).
inline const char* EndingName(int ending) {
  switch (ending) {
    case 1:
      return "THE LAST BOAT";
    case 2:
      return "A THOUSAND OF YOU";
    case 3:
      return "THE LULLABY";
    default:
      return "";
  }
}

}  // namespace backlot
