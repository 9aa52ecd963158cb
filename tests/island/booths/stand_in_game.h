#pragma once
// A booth game that scores from one key, for the end-to-end tests of the booth flow over a
// real socket, where a real game's timing would race the machine's load.
#include "island/session.h"

namespace island {

// The booth's header, then one key scores (0-9 tens of points, W the booth's winning mark, Q or
// anything else nothing).
int StandInGame(TSession& s, int booth);
int StandInScore(int booth, int key);

}  // namespace island
