/*
 * Holds the dart game's timing, arrow movement and scoring as functions without stored state; the
 * caller keeps the row, direction and frame count.
 */
#include "backlot/games/darts_rules.h"

#include <algorithm>
#include <cstdlib>

namespace backlot::darts {

// With NERVE 4, Stutter gives 42 ms for frames 0 to 4 and 124 for frames 5 to 9, then repeats.
// Rush starts at 99 and loses 2 a frame until it reaches 24 at frame 38.
int SweepPause(Sweep sweep, int frames, int nerve) {
  switch (sweep) {
    case Sweep::Steady:
      return nerve + 60;
    case Sweep::Stutter:
      return nerve + ((frames / 5) % 2 == 0 ? 38 : 120);
    case Sweep::Rush:
      return std::max(nerve + 95 - 2 * frames, 24);
  }
  return nerve + 60;
}

void StepArrow(int& row, int& direction, int top, int bottom) {
  row += direction;
  if (row >= bottom) {
    row = bottom;
    direction = -1;
  } else if (row <= top) {
    row = top;
    direction = 1;
  }
}

int DartPoints(int arrowRow, int bullseyeRow) {
  switch (std::abs(arrowRow - bullseyeRow)) {
    case 0:
      return 50;
    case 1:
      return 25;
    case 2:
      return 15;
    case 3:
      return 10;
    default:
      return 5;
  }
}

const char* SweepCall(Sweep sweep) {
  switch (sweep) {
    case Sweep::Steady:
      return "STEADY!";
    case Sweep::Stutter:
      return "STUTTER!";
    case Sweep::Rush:
      return "RUSH!";
  }
  return "";
}

// The distances must match DartPoints, or the board would show values it does not pay. Pass an
// absolute distance: a negative one falls to the outer ring.
Ring RingAt(int distance) {
  switch (distance) {
    case 0:
      return {" (50) ", 12};
    case 1:
      return {" [25] ", 14};
    case 2:
      return {"  15  ", 11};
    case 3:
      return {"  10  ", 7};
    default:
      return {"   5  ", 8};
  }
}

}  // namespace backlot::darts
