/*
 * Turns a cast into a zone, a zone into a value range, and the bits of the bottles found into the
 * bottle on offer.
 */
#include "island/games/fishing_rules.h"

#include <cstdlib>
#include <vector>

namespace island {

int CastZone(int power, int drift) {
  int zone = power / 25;
  // Power 80 gives zone 3; with the drift at 3, which is 9 from the centre, it drops to 2, worth
  // 55 to 84.
  if (std::abs(drift - kDriftCentre) > 8) --zone;
  return zone < 0 ? 0 : zone;
}

TValueRange FishValueRange(int zone) {
  switch (zone) {
    case 0:
      return {15, 34};
    case 1:
      return {35, 59};
    case 2:
      return {55, 84};
    default:
      return {70, 100};
  }
}

std::optional<int> PickBottle(common::Random& random, uint16_t found) {
  std::vector<int> missing;
  for (int n = 0; n < kBottleCount; ++n) {
    if ((found & (1u << n)) == 0) missing.push_back(n);
  }
  if (missing.empty()) return std::nullopt;
  // The list is in ascending order, so its front is the lowest number; the random third can draw
  // that one too.
  if (random.Between(0, 2) == 0) {
    return missing[static_cast<size_t>(random.Below(static_cast<int>(missing.size())))];
  }
  return missing.front();
}

}  // namespace island
