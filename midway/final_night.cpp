#include "midway/final_night.h"

namespace midway {

// Not built yet.
void FinalNight(TSession&) {}

}  // namespace midway
