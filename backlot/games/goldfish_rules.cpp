/*
 * Holds the goldfish game's bowl table, power meter and odds, all worked out from the values
 * passed in.
 */
#include "backlot/games/goldfish_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace backlot::goldfish {

const TBowl& Bowl(int bowl) {
  static constexpr std::array<TBowl, kBowls> kBowlTable = {
      {{14, 10}, {26, 20}, {38, 30}, {50, 40}, {64, 75}}};
  // Bowls count from 1; a number outside the table makes at() throw.
  return kBowlTable.at(static_cast<size_t>(bowl - 1));
}

void StepMeter(int& value, int& step) {
  value += step;
  if (value >= 100) {
    value = 100;
    step = -5;
  } else if (value <= 0) {
    value = 0;
    step = 5;
  }
}

// Each bowl spans 21 power: 20 aims at bowl 1, 21 at bowl 2 and 62 at bowl 3.
int AimedBowl(int power) { return std::min(power / 21 + 1, kBowls); }

// LUCK 3 forgives arcs up to 16 away from the best.
bool ArcMayBounce(int arc, int luck) { return std::abs(arc - kBestArc) > luck + 13; }

bool ArcMayBeLost(int arc) { return std::abs(arc - kBestArc) > 26; }

int LostChance(int luck) { return 50 - 2 * luck; }

int FishChance(int luck) { return 3 * luck + 8; }

int Rebound(int bowl, int direction) { return std::clamp(bowl + direction, 1, kBowls); }

}  // namespace backlot::goldfish
