/*
 * Compares the caller's record with the configured goals and opens what has been earned, one step
 * at a time. CheckUnlocks sets a flag in the record and reports it; RunUnlocks repeats that,
 * saving and showing a screen after each step, until a step opens nothing. The screens only draw,
 * play a tune and wait for a key, so the flags are settled before they appear.
 */
#include "backlot/lot/unlocks.h"

#include <algorithm>

#include "backlot/files/player_file.h"
#include "backlot/lot/booths.h"
#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "common/screen_kit.h"

namespace backlot {

namespace {

bool Dark(const TBacklotPlayer& p, int booth) { return p.BoothOpen[booth - 1] == 0; }

// Looks at counters and stats, not at which booths are open, so booths can open out of order. With
// the default goals, 6000 career points and Nerve 3 open booth 5 even while booth 4 still waits
// for a coin flip.
bool ConditionMet(const TSession& s, int booth) {
  const TBacklotPlayer& p = s.player;
  const TConfig& c = s.config;
  switch (booth) {
    case 2:
      return p.Wins[0] >= c.G2Wins;
    case 3:
      return p.Plays[0] >= 3 && p.Plays[1] >= 3 && p.CareerPoints >= c.G3Points;
    case 4:
      return TotalWins(p) >= c.G4Wins && p.CoinFlips > 0;
    case 5:
      return p.CareerPoints >= c.G5Points && p.Nerve >= 3;
    case 6: {
      // Each comparison counts as 1 when true: Charm 3, Nerve 1 and Luck 5 make 2, which is
      // enough.
      const int strong = (p.Charm >= 3) + (p.Nerve >= 3) + (p.Luck >= 3);
      return p.CareerPoints >= c.G6Points && strong >= 2;
    }
    default:
      return false;
  }
}

}  // namespace

// Returns as soon as one booth opens, so a result names a booth or Closing Night but not both. The
// next call starts again from booth 2.
TUnlock CheckUnlocks(TSession& s) {
  TBacklotPlayer& p = s.player;
  TUnlock result;
  for (int booth = 2; booth <= kBooths; ++booth) {
    if (Dark(p, booth) && ConditionMet(s, booth)) {
      p.BoothOpen[booth - 1] = 1;
      result.Booth = booth;
      return result;
    }
  }
  // This covers booth 1's flag as well, although the loop above starts at 2.
  const bool allOpen =
      std::all_of(p.BoothOpen.begin(), p.BoothOpen.end(), [](uint8_t b) { return b != 0; });
  // ClosingOpen lets this happen once, and SeasonComplete keeps a finished season from opening it
  // again.
  if (p.ClosingOpen == 0 && p.SeasonComplete == 0 && allOpen &&
      TotalWins(p) >= s.config.FinalWins && (p.Holds(kHandMirror) || p.Has(kAlleyComplete))) {
    p.ClosingOpen = 1;
    result.ClosingNight = true;
  }
  return result;
}

void RunUnlocks(TSession& s) {
  // The loop ends because each step sets a flag that the next check needs to find clear.
  for (TUnlock opened = CheckUnlocks(s); opened.Any(); opened = CheckUnlocks(s)) {
    SaveBacklotPlayer(s);
    if (opened.Booth != 0) ShowAchievement(s, opened.Booth);
    if (opened.ClosingNight) ShowClosingNightOpen(s);
  }
}

void ShowAchievement(TSession& s, int booth) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  PlayTune(s, TuneFanfare);
  common::DrawBox(kit, 10, 7, 70, 16, 14, true);
  common::WriteCentered(kit, 9, 15, "* ACHIEVEMENT UNLOCKED! *");
  common::WriteCentered(kit, 11, 14, "The back lot opens a little further...");
  common::WriteCentered(kit, 13, 11, BoothInfo(booth).ResultName);
  DrawEggShelf(s);
  common::PressAnyKey(kit, 19);
}

void ShowClosingNightOpen(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  PlayTune(s, TuneEnding);
  common::DrawBox(kit, 8, 6, 72, 17, 12, true);
  common::WriteCentered(kit, 8, 15, "THE WORK LIGHTS DIM, ONE STRING AT A TIME.");
  common::WriteCentered(kit, 10, 7, "Marguerite finds you.  She doesn't shuffle her cards.");
  common::WriteCentered(kit, 12, 11, "\"It's time.  CLOSING NIGHT is on the board.\"");
  common::WriteCentered(kit, 14, 14, "[F] on the midway, when you're ready.");
  common::WriteCentered(kit, 15, 8, "(nobody is ever ready)");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 20);
}

}  // namespace backlot
