#pragma once
// Season One's six easter eggs.
#include "midway/shell/session.h"

namespace midway {

// The name of egg 1-6 as its screen shows it; an empty text for any other number.
const char* EggName(int egg);

// Marks egg 1-6 found and shows its screen; false (nothing shown) when it was found before.
bool AwardEgg(TSession& s, int egg);

}  // namespace midway
