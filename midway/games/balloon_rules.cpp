/*
 * Deals the prizes, colours the wall and drifts the darts.
 */
#include "midway/games/balloon_rules.h"

#include <utility>

namespace midway {

TPrizeGrid ShufflePrizes(common::Random& random) {
  TPrizeGrid grid = kBalloonPrizes;
  for (int j = kBalloons - 1; j >= 1; --j) std::swap(grid[j], grid[random.Below(j + 1)]);
  return grid;
}

int BalloonColour(int c, int r) {
  static constexpr std::array<int, 5> kColours = {12, 10, 14, 13, 11};
  return kColours[(c + r) % 5];
}

// In column 0 a roll under 20 fails the first test but passes the second, so that column drifts
// right on 0-39.
int DriftColumn(int c, int r) {
  if (r < 20 && c > 0) return c - 1;
  if (r < 40 && c < kBalloonColumns - 1) return c + 1;
  return c;
}

}  // namespace midway
