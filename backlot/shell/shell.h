#pragma once
// The outermost layer of a Season Two visit: start-up, title, keepsakes, the back lot, goodbye.
#include <string>
#include <vector>

#include "backlot/lot/menu.h"
#include "backlot/shell/session.h"

namespace backlot {

// The sysop's log in the door directory.
inline constexpr const char* kLogFile = "backlot.log";

// Runs a whole visit on a kit that has not started yet; returns the exit status.
int RunBacklot(TSession& s, const std::vector<std::string>& args, const TLotRoutes& routes = {});

// The sysop's tour: a record of zeros with everything open, never saved; 99 tickets a night.
void TourSetup(TSession& s);
void TitleScreen(TSession& s);
void GoodbyeScreen(TSession& s);

}  // namespace backlot
