// THE WINTER QUARTERS between stories: the troupe at home, and the empty wagons at the end.
#include "common/screen_kit.h"
#include "common/text_format.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/manor/manor.h"
#include "island/manor/manor_screens.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"

namespace island {

// StepOn comes here through OnWagons, from act two on, when no troupe story is due in the region.
// Finished picks the farewell scene, which leaves the record as it is; otherwise the text follows
// ManorOpen and the pockets, and the stay may raise Charm.
void VisitWinterQuarters(TSession& s) {
  doorkit::Kit& kit = s.kit;
  TIslandPlayer& p = s.player;
  NewManorScreen(kit, 1, "THE WINTER QUARTERS");
  if (p.Finished) {
    WriteScene(kit, {{4, 7, "The wagons stand empty, curtains tied back, wheels chocked."},
                     {5, 7, "One lantern still burns in Marguerite's window.  For you, probably."},
                     {7, 11, "The troupe sailed at dawn.  You have the keys."}});
  } else {
    WriteScene(
        kit,
        {{4, 7, "The wagons are busy between shows: paint, rope, a fiddle being argued with."},
         {6, 11,
          p.ManorOpen ? "MARGUERITE: \"The door's open.  We'll be here when you're back.  WHEN.\""
                      : common::FormatText(
                            "MARGUERITE: \"%d wins, the house said.  You're at %d.  Go PLAY.\"",
                            s.config.ManorWins, TotalWins(p))}});
    if (HasPocket(p, kBubbles)) {
      common::WriteCentered(
          kit, 8, 7, "Otto is teaching Bubbles to jump through a ring.  Bubbles is winning.");
    }
    WriteScene(kit, {{10, 3, "Callie plays the waltz her way: slower, with a note left out"},
                     {11, 3, "for somebody to hum.  Somebody always does."}});
    // The cap is tested first, so a caller at kStatCap makes no draw and sees no message. The
    // record is saved as soon as Charm has risen, before the news is written.
    if (p.Charm < kStatCap && s.random.Between(0, 3) == 0) {
      RaiseStat(p.Charm, 1);
      SavePlayer(s);
      common::WriteCentered(kit, 13, 13, "You stay a while.  They notice.  +1 CHARM.");
    }
  }
  // Drawn after any rise in Charm, so the bar is built from the new record.
  DrawStatusBar(s);
  PressAnyKey(kit, 17);
}

}  // namespace island
