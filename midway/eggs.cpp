#include "midway/eggs.h"

namespace midway {

// Not built yet: no egg screens.
bool AwardEgg(TSession&, int) { return false; }

}  // namespace midway
