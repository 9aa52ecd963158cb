/*
 * Matches a ring to a bottle and sweeps it to and fro.
 */
#include "midway/games/ring_toss_rules.h"

#include <cstdlib>

namespace midway {

int BottleUnder(int x) {
  for (int i = 0; i < static_cast<int>(kBottles.size()); ++i) {
    // One column either side still counts; the first match wins.
    if (std::abs(kBottles[i].Column - x) <= 1) return i;
  }
  return -1;
}

void MoveRing(int& x, int& direction) {
  x += direction;
  // Turning on arrival shows each end once per sweep.
  if (x >= kRingRight) direction = -1;
  if (x <= kRingLeft) direction = 1;
}

}  // namespace midway
