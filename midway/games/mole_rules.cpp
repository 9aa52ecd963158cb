/*
 * Places the holes, gives their keys and quickens the pace.
 */
#include "midway/games/mole_rules.h"

namespace midway {

int HoleColumn(int hole) { return 10 * (hole % 3) + 28; }
int HoleRow(int hole) { return 3 * (hole / 3) + 9; }
// Hole 5 gives 7 + 2 - 3 = 6.
int HoleDigit(int hole) { return 7 + hole % 3 - 3 * (hole / 3); }
int NextMoleMs(int ms) { return ms > 700 ? ms - 30 : ms; }

}  // namespace midway
