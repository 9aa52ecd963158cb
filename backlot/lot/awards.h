#pragma once
// What the back lot hands out along the way: easter eggs and pages of the Ringmaster's log,
// each with its screen the first time.
#include "backlot/shell/session.h"

namespace backlot {

// Egg n (1..6): when new, marks it found, saves, shows its screen and answers true; false and
// nothing shown when it was found before.
bool AwardEgg(TSession& s, int egg);
// Page p (1..5): the same for the log's pages.
bool AwardLogPage(TSession& s, int page);
// Page p's screen (its tune, the page, the fragment), for a page already marked and saved.
void ShowLogPage(TSession& s, int page);
// The fragment of the log page p carries.
const char* LogFragment(int page);

}  // namespace backlot
