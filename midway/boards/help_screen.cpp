/*
 * Draws the help page from a table of fixed lines, then adds the two rows the table cannot hold:
 * row 6, which changes colour midway, and row 10, which contains the configured ticket count. The
 * egg shelf and the key prompt come last.
 */
#include "midway/boards/help_screen.h"

#include <string>

#include "common/screen_kit.h"
#include "midway/lot/screen.h"

namespace midway {
namespace {

// One fixed line in a single colour. The row comes first here, while WriteAt takes the column
// before the row.
struct THelpLine {
  int row;
  int colour;
  const char* text;
};

// Every line at column 4 but row 6, which has FINAL NIGHT in its own colour.
constexpr THelpLine kHelpLines[] = {
    {3, 7, "The midway has six booths, but only the Ring Toss is open tonight."},
    {4, 7, "Play the games, win, and the Barker will open new booths as your"},
    {5, 7, "legend grows. Open all six, master the Fun House, and you'll earn"},
    {7, 7, "joins the JAMBOREE HEROES forever. You can only beat a season once."},
    {9, 11, "TICKETS"},
    {11, 7, "Come back daily - a season takes about a month of honest jamboree fun."},
    {13, 11, "SCORES"},
    {14, 7, "[H] shows every booth's high scores (locked booths are greyed out"},
    {15, 7, "until YOU open them), then the Heroes list, then the Egg Hunters."},
    {17, 13, "SECRETS"},
    {18, 7, "Six easter eggs hide on the midway. Find one and it appears on the"},
    {19, 7, "shelf at the bottom of your screen, and you score an egg point."},
    {20, 8, "Rumor has it the first secret is something you can simply... type."},
};

}  // namespace

void ShowHelp(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::WriteCentered(kit, 1, 14,
                        common::Glyph(15) + " WELCOME TO THE JAMBOREE " + common::Glyph(15));
  // Rows 6 and 10 are left free by the table and filled in below; a new table line must not use
  // them.
  for (const THelpLine& line : kHelpLines)
    common::WriteAt(kit, 4, line.row, line.colour, line.text);
  // The trailing blank matters: the next two writes set no position and continue where the cursor
  // stands, so FINAL NIGHT begins at column 21.
  common::WriteAt(kit, 4, 6, 7, "an invitation to ");
  kit.KitTextAttr(12);
  kit.KitWrite("FINAL NIGHT");
  kit.KitTextAttr(7);
  kit.KitWrite(" - beat the Barker there and your name");
  // Built at run time so that the page states the configured number of daily tickets.
  common::WriteAt(kit, 4, 10, 7,
                  "You get " + std::to_string(s.config.TicketsPerDay) +
                      " tickets every day. Each booth costs 1-2 tickets a play.");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 22);
}

}  // namespace midway
