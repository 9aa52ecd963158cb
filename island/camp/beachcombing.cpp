// The day's glint in a region: doubloons, now and then a feather, at low tide perhaps a bottle.
#include <string>

#include "island/camp/camp.h"
#include "island/camp/feathers.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/map/regions.h"
#include "island/map/walk_screen.h"
#include "island/screen/bottle_letters.h"
#include "island/screen/island_kit.h"
#include "island/screen/tunes.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

constexpr int64_t kBottlePauseMs = 900;

}  // namespace

// Bottles count from 0 here. Taking the lowest gap means combing and diving hand them out in
// number order.
int LowestMissingBottle(const TIslandPlayer& p) {
  for (int n = 0; n < kBottles; ++n) {
    if (!HasBottle(p, n)) return n;
  }
  return -1;
}

// The tide doubles only the roll and its base of 3; the bonuses are added afterwards. Roll 2 at
// low tide with Salt 5 and the smoker: 5, doubled to 10, plus 2 (5 / 2 rounds down), plus 2, makes
// 14.
int GlintDoubloons(const TIslandPlayer& p, int roll, bool lowTide, int region) {
  int amount = roll + 3;
  if (lowTide) amount *= 2;
  amount += p.Salt / 2;
  if (HasPocket(p, kFishSmoker)) amount += 2;
  if (region == kTidePools && HasStory(p, kBubblesFound)) amount += 2;
  return amount;
}

void CombGlint(TSession& s, int region) {
  TIslandPlayer& p = s.player;
  MarkToday(p, region);
  const bool lowTide = CurrentTide(s) == kLowTide;
  const int amount = GlintDoubloons(p, s.random.Below(4), lowTide, region);
  AddDoubloons(p, amount);
  PlayTune(s, TuneFind);
  std::string line =
      "You comb the wrack line.  " + std::to_string(amount) + " doubloons, sand-dulled and real.";
  // A percentage roll: Charm 5 gives 25 chances in 100.
  if (s.random.Below(100) < 2 * p.Charm + 15) {
    AddFeathers(p, 1);
    line += "  A feather.";
  }
  // Tested whether or not a feather came just now, since the gulls' feathers count too. Making the
  // hat ends the comb here, so no bottle is rolled for this time.
  if (HatIsDue(p)) {
    AddPocket(p, kFeatherHat);
    SetMessage(s, line, "Seven feathers.  You make a hat.  The gulls find this hilarious.");
    SavePlayer(s);
    return;
  }
  int bottle = -1;
  // Stays -1 when the tide is wrong, the roll fails or no bottle is missing. Luck 5 gives 30 in
  // 100.
  if (lowTide && s.random.Below(100) < 2 * p.Luck + 20) bottle = LowestMissingBottle(p);
  // Saved before the pause and the bottle's screen, so the doubloons and the day's mark don't
  // depend on the caller staying for them.
  SavePlayer(s);
  if (bottle < 0) {
    SetMessage(s, line, "");
    return;
  }
  SetMessage(s, line, "And - green glass, half buried.  A bottle.");
  s.kit.KitDelay(kBottlePauseMs);
  FoundBottle(s, bottle);
  DrawWalkScreen(s);
}

}  // namespace island
