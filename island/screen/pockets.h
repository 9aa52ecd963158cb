#pragma once
// The pockets screen ([V] on the walking screen): stats, doubloons, items held, camp flag and
// legacy.
#include "island/session.h"

namespace island {

void ShowPockets(TSession& s);

}  // namespace island
