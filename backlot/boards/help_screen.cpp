// [?]: how the back lot works, on one page.
#include <array>

#include "backlot/boards/boards.h"
#include "backlot/lot/screen.h"
#include "common/screen_kit.h"

namespace backlot {

namespace {

struct THelpLine {
  int Row, Colour;
  const char* Text;
};

// The array's size must match the number of lines. With fewer entries the rest would be
// zero-filled, and ShowHelp would pass their null Text to WriteAt.
constexpr std::array<THelpLine, 16> kHelpLines = {{
    {3, 7, "The Barker's keys opened a door behind the High Striker.  This is"},
    {4, 7, "the jamboree AFTER HOURS - staff games, crooked odds, and people"},
    {5, 7, "who know your name.  Same rules as the midway, deeper stakes:"},
    {7, 11, "- Tickets refresh daily.  Booths open as you earn them."},
    {8, 11, "- You have CHARM, NERVE and LUCK now.  They grow.  They matter."},
    {9, 11, "- After any win the Barker's coin offers DOUBLE OR NOTHING."},
    {10, 3, "    - taking the flip, win or lose, is how NERVE is made"},
    {11, 11, "- Stats grow by PLAYING: coin flips build NERVE, Plinko wins"},
    {12, 3, "    build LUCK, Goldfish wins build CHARM (every third win)."},
    {13, 11, "- Six easter eggs hide back here.  So do five pages of a log."},
    {14, 11, "- The Sideshow tells ONE story scene a night.  Come back."},
    {15, 11, "- Open everything, earn your wins, and CLOSING NIGHT comes."},
    {17, 3, "Season One keepsakes are honored - never required.  Eggs and"},
    {18, 3, "log pages are for the completionists; the games alone will"},
    {19, 3, "carry anyone to Closing Night."},
    {21, 8, "Rumor says the first secret is something you can simply... type."},
}};

}  // namespace

// Every line carries its own absolute row, so adding one in the middle means renumbering those
// below it by hand. Blank rows are simply rows that no entry names.
void ShowHelp(TSession& s) {
  s.kit.KitClearScreen();
  DrawBoardHeading(s, "HOW THE BACK LOT WORKS");
  // Text starts at column 4 and isn't wrapped here, so a line has to fit in what is left of the
  // row.
  for (const THelpLine& line : kHelpLines)
    common::WriteAt(s.kit, 4, line.Row, line.Colour, line.Text);
  DrawEggShelf(s);
  // The text fills rows up to 19 and then row 21, leaving 20 free for the prompt.
  common::PressAnyKey(s.kit, 20);
}

}  // namespace backlot
