#pragma once
// Season Three's own command-line options, handed over by the kit's option hook.
#include <string>

#include "island/session.h"

namespace island {

// -P[n]: calendar push (n days; -P alone: one day more). -T[tide]: tour mode, H high, L low,
// M slack. The letter in any case; other letters are ignored.
void IslandOptionHook(TSession& s, char letter, const std::string& argument);

}  // namespace island
