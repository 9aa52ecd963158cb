#pragma once
// The island's main loop, between the title and the goodbye.
#include "island/session.h"

namespace island {

// A plain screen until the walking map takes its place: the caller's status, [J] the journal,
// [V] the pockets, [Q] leaves.
void MainLoop(TSession& s);

}  // namespace island
