#include "midway/booths.h"

namespace midway {

// Not built yet: the booth plays no game.
int BalloonDarts(TSession&) { return 0; }

}  // namespace midway
