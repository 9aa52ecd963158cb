/*
 * Adds to the feather count as an int and caps it before narrowing to a byte, so 250 plus 10 gives
 * 255, not 4, and tells when the hat can be made.
 */
#include "island/camp/feathers.h"

#include <algorithm>

#include "island/files/player_rules.h"

namespace island {

void AddFeathers(TIslandPlayer& p, int n) {
  if (n <= 0) return;
  p.Feathers = static_cast<uint8_t>(std::min(255, p.Feathers + n));
}

bool HatIsDue(const TIslandPlayer& p) {
  return p.Feathers >= kHatFeathers && !HasPocket(p, kFeatherHat);
}

}  // namespace island
