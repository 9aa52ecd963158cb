#pragma once
// The Barker's DOUBLE OR NOTHING coin, offered on every winning score.
#include <cstdint>

#include "backlot/files/player_record.h"
#include "backlot/shell/session.h"

namespace backlot {

// The chance of HEADS in 100 at a NERVE: 50 + 2 x NERVE, at most 65.
int HeadsChance(int nerve);
// One flip taken: CoinFlips one up (held at 255), and NERVE +1 on every second flip.
void CountFlip(TBacklotPlayer& player);
// The offer for a positive score; returns the final score (doubled, kept, or 0).
int CoinFlip(TSession& s, int score);

}  // namespace backlot
