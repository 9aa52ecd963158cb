/*
 * Draws the arrival screen from top to bottom at fixed rows, then waits for a key. All the text is
 * fixed except row 11, which BroughtLine picks from the player's pocket and Season Two ending.
 */
#include "island/boards/arrival_scene.h"

#include "common/screen_kit.h"
#include "island/files/player_rules.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/sun_heading.h"

namespace island {

namespace {

// What the caller brought ashore: the plank, else the Season Two ending.
const char* BroughtLine(const TIslandPlayer& p) {
  // Tested first, so the plank outranks the endings: a player with the plank and ending 2 gets the
  // plank line, not the tide pool.
  if (HasPocket(p, kSaltPlank)) {
    return "A plank of the last boat is under your head.  It smells of the mainland.";
  }
  switch (p.SeasonTwoEnding) {
    case 2:
      return "In a tide pool your reflection waves at you.  First.";
    case 3:
      return "Three notes drift down from inland, and fall, and stop.";
    // Takes 0, 1 and whatever else is not 2 or 3, so the caller gets a line for every player and
    // needs no null check.
    default:
      return "No boat.  No wreckage.  Just you, and the sand in your shoes.";
  }
}

}  // namespace

void ShowArrival(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  DrawSunHeading(kit, 2, "THE STRAND");
  common::WriteCentered(kit, 4, 7, "Gulls.  A great many gulls, all of them with opinions.");
  common::WriteCentered(kit, 5, 7, "Sand in your mouth, sand in your collar, a beach in the sun.");
  common::WriteCentered(kit, 7, 3, "To the north, rocks white with birds.");
  common::WriteCentered(kit, 8, 3,
                        "To the west, something dark and ruined leans out of the trees.");
  common::WriteCentered(kit, 9, 3, "To the east, on the hill, a house with every window lit.");
  common::WriteCentered(kit, 11, 11, BroughtLine(s.player));
  common::WriteCentered(kit, 13, 14, "This is where the show winters.  You are early.");
  // One sentence runs on from this call into the next, so the two texts have to be edited
  // together.
  common::WriteCentered(kit, 15, 3,
                        "Walk with the ARROW KEYS or WASD.  Walk off the edge of a shore to reach");
  common::WriteCentered(kit, 16, 3,
                        "the next one.  Walk ONTO a thing to use it.  [?] explains the rest.");
  DrawStatusBar(s);
  // Comes last, so the whole screen and the status bar are drawn before the wait.
  PressAnyKey(kit, 19);
}

}  // namespace island
