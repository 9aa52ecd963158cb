#pragma once
// What happens around a booth game: tickets, the result screen, statistics and the Barker
// opening the next booths (and at last Final Night).
#include <functional>

#include "midway/shell/session.h"

namespace midway {

// One booth game: plays it and returns the score.
using BoothGame = std::function<int(TSession&)>;

// The game that booth 1-6 plays.
BoothGame BoothGameOf(int booth);

// What one unlocking step opened: a booth 2-6 (0 for none) or Final Night.
struct TUnlock {
  int Booth = 0;
  bool FinalNight = false;
  bool Any() const { return Booth != 0 || FinalNight; }
};

// Whether booth 2-6's opening condition holds for the caller (booth 1 is always open).
bool BoothConditionMet(const TSession& s, int booth);

// Spends the booth's tickets (or shows the out-of-tickets screen), plays, records the result.
void PlayBooth(TSession& s, int booth);
void PlayBooth(TSession& s, int booth, const BoothGame& game);

// Statistics, the result screen, then every booth and Final Night the result opens.
void RecordBoothResult(TSession& s, int booth, int score);

// Opens the first closed booth whose condition holds, or else Final Night when it is due.
TUnlock CheckUnlocks(TSession& s);

void ShowNewBooth(TSession& s, int booth);
void ShowFinalNightOpen(TSession& s);

}  // namespace midway
