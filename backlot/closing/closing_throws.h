#pragma once
// Closing Night's three single throws at the lanes of Skee Ball, Rapid Darts and Plinko, and
// the rules they score by.
#include "backlot/shell/session.h"
#include "common/random.h"

namespace backlot {

namespace closing {

inline constexpr int kDartTop = 8, kDartBottom = 16, kBullRow = 12;
inline constexpr int kDartAutoFrames = 400;  // the dart throws itself after these

// The roll by the locked power: 10 below 40, 20, 30, 40, 50, then 100 from 96 (no gutter).
int RollPoints(int power);
// A dart frame's pause: NERVE + 45, a millisecond less every four frames, never below 24.
int DartPause(int nerve, int frames);
// The dart by its row's distance from row 12: 50, 25, 15, 10, 5.
int DartScore(int row);
// The house values of slots 1..9: 0 10 25 50 100 50 25 10 0.
int HouseSlotValue(int slot);
// One row of the chip's fall: in slot 5, or when a draw of 0..99 reaches 5 x LUCK, a random
// step left or right; otherwise a lean towards the middle. -1, 0 or +1.
int ChipStep(int slot, int luck, common::Random& random);

}  // namespace closing

// Each throw draws its screen, plays, shows the score and returns it. Only SPACE (or a slot
// key) acts; there is no quit.
int ClosingRoll(TSession& s);
int ClosingDart(TSession& s);
int ClosingChip(TSession& s);

}  // namespace backlot
