#pragma once
// The six booth games, each playing one game and returning its score.
#include "island/session.h"

namespace island {

using TBoothGame = int (*)(TSession&);

// The game of booth 1..6 (nullptr for any other number). Alone in its file, so a test program
// can put its own games in the booths at link time.
TBoothGame BoothGameOf(int booth);

}  // namespace island
