// The Royal James's hold, reachable at low tide once a day: the lamp oil, then doubloons.
#include <string>

#include "island/camp/camp.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/map/walk_screen.h"
#include "island/screen/bottle_letters.h"
#include "island/screen/island_kit.h"
#include "island/screen/tunes.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

constexpr int64_t kBottlePauseMs = 1200;

}  // namespace

void DiveHold(TSession& s) {
  TIslandPlayer& p = s.player;
  // The tide is tested before the day's mark is made, so coming at the wrong tide doesn't use up
  // the dive.
  if (CurrentTide(s) != kLowTide) {
    SetMessage(s, "The hold is under three feet of green water.  Come back at LOW tide.", "");
    return;
  }
  if (DoneToday(p, kWreckDived)) {
    SetMessage(s, "The hold gave what it had for today.  The tide will bring more.", "");
    return;
  }
  MarkToday(p, kWreckDived);
  std::string text;
  // The first dive that gets this far always yields the oil, with no roll. Later ones give 10 to
  // 20 doubloons plus Salt.
  if (!HasPocket(p, kLampOil)) {
    AddPocket(p, kLampOil);
    text = "In the hold, dry somehow: a CAN OF LAMP OIL, sealed with wax.  The keeper needs this.";
  } else {
    const int amount = s.random.Below(11) + 10 + p.Salt;
    AddDoubloons(p, amount);
    PlayTune(s, TuneFind);
    text = "You go down into the dark and come up with " + std::to_string(amount) +
           " doubloons and a cough.";
  }
  // Saved before the message and the bottle, so the haul and the used-up day are already stored.
  SavePlayer(s);
  if (!DoneToday(p, kWreckSalt)) {
    MarkToday(p, kWreckSalt);
    SetMessage(s, text, SaltNote(p, "A low-tide dive into the Royal James."));
    SavePlayer(s);
  } else {
    SetMessage(s, text, "");
  }
  // Rolled after an oil dive as well as a doubloon dive; Luck 5 gives 45 in 100. The roll can
  // succeed with every bottle already found, and then nothing more is shown.
  if (s.random.Below(100) < 3 * p.Luck + 30) {
    const int bottle = LowestMissingBottle(p);
    if (bottle >= 0) {
      // Leaves the haul's message up for a moment before the bottle takes over.
      s.kit.KitDelay(kBottlePauseMs);
      FoundBottle(s, bottle);
      DrawWalkScreen(s);
    }
  }
}

}  // namespace island
