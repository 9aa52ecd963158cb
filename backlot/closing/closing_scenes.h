#pragma once
// Closing Night's screens, each drawn whole and ended by its key wait or pauses.
#include "backlot/shell/session.h"

namespace backlot {

// F after the win: the reminder with the ending's name. Nothing changes.
void ShowClosedAlready(TSession& s);
// Fewer than three tickets left.
void ShowNoClosingTickets(TSession& s);
void ShowClosingIntro(TSession& s);
// The three throws and the total, then the house's total turned over, slowly.
void ShowReckoning(TSession& s, int roll, int dart, int chip, int house);
// Under the reckoning: a tie or better for the house.
void ShowHouseWins(TSession& s);
// Under the reckoning: the win's applause.
void ShowApplause(TSession& s);
// The three walk the caller back; lines chosen by CHARM, the goldfish and NERVE.
void ShowPastMidnight(TSession& s);
// Page 5 under a dead work light, then its page screen (already marked and saved).
void ShowLastPage(TSession& s);
// The ending's scene, the lullaby, and the gulls that point to Season Three.
void ShowEndingScene(TSession& s, int ending);
// The hero's line with the ending's name.
void ShowHeroLine(TSession& s);

}  // namespace backlot
