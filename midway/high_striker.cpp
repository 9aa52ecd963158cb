#include "midway/booths.h"

namespace midway {

// Not built yet: the booth plays no game.
int HighStriker(TSession&) { return 0; }

}  // namespace midway
