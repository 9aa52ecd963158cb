#pragma once
// Whether the caller has now found the Lizard and the Pickle's poem in all three seasons.
#include "island/session.h"

namespace island {

// Only while story flag 19 is clear: egg 1 found in jambplay.dat and in jmb2play.dat (read-only;
// a missing or misshapen file counts as not found) sets it and saves; true then, once.
bool ThreePoemsComplete(TSession& s);

}  // namespace island
