#pragma once
// The journal ([J] on the walking screen): the chart, the tides, the bottle library, what was
// found; a found bottle's letter opens from it.
#include "island/session.h"

namespace island {

// Loops until the caller presses a key that is not the letter of a found bottle.
void ShowJournal(TSession& s);

}  // namespace island
