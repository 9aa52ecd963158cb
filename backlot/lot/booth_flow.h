#pragma once
// A booth visit from ticket to result: the free ride, the ticket-taker, the game, the coin,
// the record, the result screen and what opens next.
#include <string>

#include "backlot/lot/booths.h"
#include "backlot/shell/session.h"

namespace backlot {

// The way in to booth 1..6: a free ride (its screen), else the booth's tickets spent, else the
// ticket-taker's screen and false.
bool AdmitToBooth(TSession& s, int booth);
// One visit to booth 1..5 with its game.
void PlayBooth(TSession& s, int booth, const BoothGame& game);
// A score from booth 1..5: the win, the coin, the record (saved), the screen, the unlocks.
void BoothResult(TSession& s, int booth, int score);
// The stat a counted win brings (Plinko LUCK, Goldfish CHARM, every third win); the message,
// or empty.
std::string StatGain(TBacklotPlayer& player, int booth);

// With FreeRideUsed clear and CHARM above 0: a chance of 3 x CHARM in 100 of a free visit.
bool RollFreeRide(TSession& s);

}  // namespace backlot
