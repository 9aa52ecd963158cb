#pragma once
// Closing Night: Season Two's finale against the house, from the menu's [F].
#include "backlot/shell/session.h"

namespace backlot {

inline constexpr int kClosingTickets = 3;

// The whole finale: the reminder after the win, the ticket check, three throws, the reckoning
// and, on a win, the season closed and the hero listed before the first key wait.
void ClosingNight(TSession& s);

}  // namespace backlot
