#pragma once
// The Barker's DOUBLE OR NOTHING coin, offered on every winning score: the shared coin
// (common/double_or_nothing) with the back lot's words and tunes.
#include "backlot/shell/session.h"

namespace backlot {

// The offer for a positive score of booth 1..5, on a screen of its own under the booth's
// header; returns the final score (doubled, kept, or 0). CoinFlips stops at 255 instead of
// wrapping to 0.
int CoinFlip(TSession& s, int booth, int score);

}  // namespace backlot
