#pragma once
// What the moving games share: a key read without waiting, the parked cursor.
#include "backlot/shell/session.h"

namespace backlot {

// A waiting key, upper-cased, or 0 when none is waiting (arrow keys count as none).
char PollKey(TSession& s);
// The cursor to (1,24), so it does not sit on the moving marker.
void ParkCursor(TSession& s);
// NERVE slows every moving marker: a frame's pause is its base plus NERVE milliseconds.
int FramePause(const TSession& s, int baseMs);

}  // namespace backlot
