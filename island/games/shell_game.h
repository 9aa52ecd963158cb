#pragma once
// The Shell Game's pieces, for the booth game and for one call of it anywhere else.
#include "island/games/shell_rules.h"
#include "island/session.h"

namespace island {

// Shell 1..3 on rows 9 to 12, down or lifted (with the pearl beneath it when pearl is true).
void DrawShell(doorkit::Kit& kit, int shell, bool lifted, bool pearl);
// One swap: the two shells' tops flash as arrows three times, swapMs each.
void FlashSwap(TSession& s, TSwap swap, int swapMs);

}  // namespace island
