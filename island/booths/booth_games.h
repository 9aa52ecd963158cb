#pragma once
// The six booth games, each playing one game and returning its score.
#include "island/session.h"

namespace island {

using TBoothGame = int (*)(TSession&);

// The game of booth 1..6 (nullptr for any other number).
TBoothGame BoothGameOf(int booth);

// Until a booth's own game is built: its header, then one key scores (0-9 tens of points,
// W the booth's winning mark, Q or anything else nothing).
int StandInGame(TSession& s, int booth);
int StandInScore(int booth, int key);

}  // namespace island
