#pragma once
// Season One's six easter eggs.
#include "midway/session.h"

namespace midway {

// Marks egg 1-6 found and shows its screen; false (nothing shown) when it was found before.
bool AwardEgg(TSession& s, int egg);

}  // namespace midway
