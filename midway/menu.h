#pragma once
// The midway: the main menu of Season One.
#include "midway/session.h"

namespace midway {

// Runs the menu until the caller leaves.
void MenuLoop(TSession& s);

}  // namespace midway
