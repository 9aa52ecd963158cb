/*
 * Runs the sums of a race: a rolled step moves a crab, and the shared race record hands out places
 * at the finish. The tick count is only read here, so the caller must advance it for the tick
 * limit to work.
 */
#include "island/games/crab_rules.h"

namespace island {

int CrabStep(common::Random& random, const TRace& race, int crab, bool cheering, int nerve) {
  int step = random.Between(0, 2);
  if (crab == kSlowOne) {
    if (random.Between(0, 3) == 0) step = 0;
    if (race.Position(crab) > kCrabHalfway && random.Between(0, 2) == 0) ++step;
  }
  if (crab == race.picked && cheering && random.Between(0, 99) < 4 * nerve + 35) ++step;
  return step;
}

// Call it only for a crab still running: one already at 58 would be given a second place, even
// with a step of 0.
void MoveCrab(TRace& race, int crab, int step) {
  int& position = race.position[crab - 1];
  position += step;
  if (position >= kCrabFinish) {
    position = kCrabFinish;
    race.place[crab - 1] = ++race.finished;
  }
}

void NoteHalfway(TRace& race) {
  if (race.halfwayDecided || race.Position(race.picked) < kCrabHalfway) return;
  race.halfwayDecided = true;
  race.cameFromBehind = true;
  for (int crab = 1; crab <= kCrabs; ++crab) {
    if (crab != race.picked && race.Position(crab) < race.Position(race.picked)) {
      race.cameFromBehind = false;
    }
  }
}

bool RaceOver(const TRace& race) {
  if (race.finished >= kCrabs || race.ticks >= kCrabTickLimit) return true;
  // The picked crab home alone does not end the race; it runs on until a second crab is home.
  return race.Place(race.picked) > 0 && race.finished >= 2;
}

void PlaceStragglers(TRace& race) {
  for (int crab = 1; crab <= kCrabs; ++crab) {
    if (race.place[crab - 1] == 0) race.place[crab - 1] = ++race.finished;
  }
}

// With the picked crab at 58 and the others at 50, 40 and 55, the margin is 8 + 18 + 3 = 29, and a
// win scores 100 + 29 / 3 = 109.
int RaceMargin(const TRace& race) {
  int margin = 0;
  for (int crab = 1; crab <= kCrabs; ++crab) {
    if (crab != race.picked) margin += race.Position(race.picked) - race.Position(crab);
  }
  return margin;
}

int DerbyScore(int place, int margin) {
  switch (place) {
    case 1:
      return 100 + margin / 3;
    case 2:
      return 45;
    case 3:
      return 20;
    default:
      return 5;
  }
}

}  // namespace island
