#pragma once
// What the moving games share: the frame's key wait, the parked cursor, NERVE's slower frames.
#include <string_view>

#include "backlot/shell/session.h"

namespace backlot {

// Waits out a frame that is on the caller's screen. A key among keys (upper-case letters or
// SPACE) ends the frame at once and is returned, so it is judged against this frame; any other
// key is dropped and the frame lasts its whole time. 0 when the frame's time is up.
char FrameKey(TSession& s, int ms, std::string_view keys);
// The cursor to (1,24), so it does not sit on the moving marker.
void ParkCursor(TSession& s);
// NERVE slows every moving marker: a frame's pause is its base plus NERVE milliseconds.
int FramePause(const TSession& s, int baseMs);

}  // namespace backlot
