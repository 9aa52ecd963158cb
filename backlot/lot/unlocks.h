#pragma once
// What opens next: the booths after Skee Ball and Closing Night, each with its screen.
#include "backlot/shell/session.h"

namespace backlot {

struct TUnlock {
  int Booth = 0;  // 2..6, or 0 for none
  bool ClosingNight = false;
  bool Any() const { return Booth != 0 || ClosingNight; }
};

// One step: opens the first booth (2..6) whose condition holds, else Closing Night when it is
// due; nothing is saved or shown.
TUnlock CheckUnlocks(TSession& s);
// Every step in turn, each saved before its screen waits for a key.
void RunUnlocks(TSession& s);

void ShowAchievement(TSession& s, int booth);
void ShowClosingNightOpen(TSession& s);

}  // namespace backlot
