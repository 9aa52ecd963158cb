#pragma once
// Rapid Darts' rules: the crowd's sweeps and their paces, the arrow's path, the rings.
#include <string>

namespace backlot::darts {

inline constexpr int kDarts = 5;
inline constexpr int kTopRow = 6, kBottomRow = 18;
inline constexpr int kFirstBullseye = 12;
inline constexpr int kAutoThrowFrames = 500;

enum class Sweep { Steady = 0, Stutter = 1, Rush = 2 };

// The pause of frame number frames (from 0) under a sweep, NERVE included.
int SweepPause(Sweep sweep, int frames, int nerve);
// One frame of the arrow: a row down or up, turning at rows 6 and 18 (or the rows given).
void StepArrow(int& row, int& direction, int top = kTopRow, int bottom = kBottomRow);
// Points by the arrow's distance from the bullseye row: 50, 25, 15, 10, then 5.
int DartPoints(int arrowRow, int bullseyeRow);
const char* SweepCall(Sweep sweep);  // "STEADY!" ...

struct Ring {
  const char* Text;
  int Colour;
};
// The ring drawn on a board row at a distance from the bullseye.
Ring RingAt(int distance);

}  // namespace backlot::darts
