/*
 * Shows one static page of instructions from a table of positioned, coloured lines, then the
 * status bar, and waits for a key. Nothing in the session's record is changed.
 */
#include "island/boards/help_screen.h"

#include "common/screen_kit.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/sun_heading.h"

namespace island {

namespace {

// Each line carries its own row, so blank rows are simply row numbers the table skips, such as 6
// and 19.
struct HelpLine {
  int row, colour;
  const char* text;
};

// Rows must stay between the heading on row 1 and the key prompt on row 22. Colour 11 starts a
// point and colour 3 continues it on the next row. The wording is fixed text: a change to the
// booths, the stat rewards or the map's keys has to be repeated here by hand.
constexpr HelpLine kHelp[] = {
    {3, 7, "You woke on a beach.  The whole island is the game now: WALK it"},
    {4, 7, "(arrows or WASD), region by region, as the little yellow face that"},
    {5, 7, "has always been you.  Walk off an edge to reach the next shore."},
    {7, 11, "- Six ruined booths.  Find each, repair it (a small salvage), and"},
    {8, 3, "    RELIGHT it.  Then play it for tickets, which refresh daily."},
    {9, 11, "- TIDES change every day: LOW / SLACK / HIGH.  The island is"},
    {10, 3, "    literally different tomorrow.  Some places open only at one tide."},
    {11, 11, "- CHARM, NERVE, LUCK carry from the mainland.  SALT is the island's"},
    {12, 3, "    own stat: everyone starts at 0, and only island living earns it."},
    {13, 11, "- DOUBLOONS wash ashore.  Spend them with One-Eyed Jim for comforts."},
    {14, 3, "    Career points are never spent; nothing bought is ever a key."},
    {15, 11, "- Stats grow by PLAY: coin flips build NERVE, Shell Game wins build"},
    {16, 3, "    LUCK, Crab Derby wins build CHARM (every third).  SALT: showing up."},
    // The map has no rest key or menu (rest is sleeping at the camp): the line lists the keys
    // the map does have.
    {17, 11, "- [J] Journal  [V] pockets  [H] scores  [Y] call out  [Q] leave"},
    {18, 11, "- Walk ONTO a thing to use it: booths, the camp, people, the odd glint."},
    {20, 3, "Seasons One and Two are honored, never required.  Eggs and bottles are"},
    {21, 3, "for the next-level people; walking and playing alone settle the account."},
};

}  // namespace

void ShowHelp(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  DrawSunHeading(kit, 1, "HOW THE ISLAND WORKS");
  // Text starts at column 3, so a line longer than 78 characters would run past an 80-column
  // screen.
  for (const HelpLine& line : kHelp) common::WriteAt(kit, 3, line.row, line.colour, line.text);
  DrawStatusBar(s);
  PressAnyKey(kit, 22);
}

}  // namespace island
