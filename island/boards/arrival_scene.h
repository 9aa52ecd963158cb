#pragma once
// The arrival scene: the strand as a new castaway first sees it, once, after the arrival
// keepsakes.
#include "island/session.h"

namespace island {

void ShowArrival(TSession& s);

}  // namespace island
