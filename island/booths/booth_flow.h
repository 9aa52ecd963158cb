#pragma once
// A booth from the walking map: relighting it, paying for a game, and everything that follows
// a game (the coin, the counts, the rewards, the result screen, the milestones).
#include <string>

#include "island/session.h"

namespace island {

// A dark booth stepped on: with its part (or none needed) the relight scene, else a hint.
void RelightBooth(TSession& s, int booth);
// A relit booth stepped on: the grotto's tide, the tickets, the game, its result.
void PlayBooth(TSession& s, int booth);
// The bookkeeping and result screen after a game that scored score.
void FinishBoothGame(TSession& s, int booth, int score);
// After a winning game of the booth: the DOUBLE OR NOTHING coin, on a screen of its own under
// the booth's header; the score kept.
int OfferDoubleOrNothing(TSession& s, int booth, int score);
// The stat a win grants (every third Shell Game win LUCK, every third Crab Derby win CHARM),
// with its message; empty when none.
std::string GrantWinStat(TSession& s, int booth);

}  // namespace island
