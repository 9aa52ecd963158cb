#pragma once
// Final Night against the Barker, and the season's endings.
#include "midway/session.h"

namespace midway {

void FinalNight(TSession& s);

}  // namespace midway
