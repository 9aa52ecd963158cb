#pragma once
// Tour mode: the sysop's walk-through of a well-advanced island, never read from or written
// to any file.
#include "island/session.h"

namespace island {

// The tour's record in place of the caller's (PlayerSlot -1) and 99 tickets for the visit.
void SetUpTour(TSession& s);

}  // namespace island
