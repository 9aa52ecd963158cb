#pragma once
// The pieces of screen and luck every island booth game shares.
#include <string_view>

#include "island/session.h"

namespace island {

// Clears the screen: the booth's name between two suns on row 1, the tickets left and the
// stat line on row 2.
void DrawBoothHeader(TSession& s, std::string_view upperName);
// The name a castaway gave the booth, and who, on row 3 (nothing when it has none).
void DrawBoothLegacyLine(TSession& s, int booth);

inline constexpr int kMeterStep = 4;
inline constexpr int kMeterMaxTicks = 600;
// Where the meter goes after a tick: up by 4 to 100, then down to 0, then up again.
struct TMeter {
  int Level = 0;
  int Direction = 1;
};
void StepMeter(TMeter& meter);

// A power meter on the row: SPACE stops it at the level on screen when it was pressed, Q (when
// allowed) quits with 0 and sets quit; keys typed before the meter shows are dropped. Each
// tick shows baseDelayMs plus NERVE; untouched, it stops after 600 ticks. Returns the level
// it stopped at, 0..100.
int RunPowerMeter(TSession& s, int row, int baseDelayMs, bool allowQuit, bool& quit);

// Once an island day, with a chance of 4 x LUCK percent: true (and the day's save used).
bool TryLuckSave(TSession& s);

}  // namespace island
