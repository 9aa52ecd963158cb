/*
 * Draws the menu screen from the session and picks its hint line. DrawMenu clears the screen, then
 * lays out the status row, the booths, the commands and the hint, and finishes on the prompt. What
 * is open or dark comes from the player record, while booth names and prices come from the booth
 * table.
 */
#include <string>

#include "backlot/lot/booths.h"
#include "backlot/lot/menu.h"
#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/text_format.h"

namespace backlot {

namespace {

using common::FormatText;
using common::Glyph;
using common::WriteAt;

void DrawBooth(TSession& s, int booth) {
  doorkit::Kit& kit = s.kit;
  const TBoothInfo& info = BoothInfo(booth);
  // Booths sit two rows apart, from row 8 for booth 1 to row 18 for booth 6.
  const int row = 2 * booth + 6;
  const std::string key = "[" + std::to_string(booth) + "] ";
  // Padding to 18 lines up what follows: the key fills columns 8..11, the name 12..29, and the
  // price or the word dark starts at 30.
  const std::string name = FormatText("%-18s", info.MenuName);
  if (s.player.BoothOpen[booth - 1] != 0) {
    WriteAt(kit, 8, row, 14, key);
    kit.KitTextAttr(11);
    kit.KitWrite(name);
    kit.KitTextAttr(7);
    kit.KitWrite(FormatText("%d tkt  best %d", info.Tickets, s.player.Best[booth - 1]));
  } else {
    WriteAt(kit, 8, row, 8, key + name + "dark");
  }
}

void DrawCommand(TSession& s, int row, const char* key, const std::string& what) {
  // Keys are four characters wide with their trailing blank, so they fill columns 58..61 and the
  // label follows at 62.
  WriteAt(s.kit, 58, row, 14, key);
  WriteAt(s.kit, 62, row, 11, what);
}

}  // namespace

std::string LotHint(const TBacklotPlayer& p) {
  auto dark = [&p](int booth) { return p.BoothOpen[booth - 1] == 0; };
  // Booths are tested in rising order and the first dark one decides: with 3 and 5 both dark, the
  // caller reads the hint for 3. The season lines below are reached only when booths 2 to 6 are
  // all open.
  if (dark(2)) return "OTTO: \"Two good Skee games, friend.  Then the dart lane wakes up.\"";
  if (dark(3)) {
    return "MARGUERITE: \"Play both lanes a while.  Fifteen hundred points buys the pegs.\"";
  }
  if (dark(4)) return "MARGUERITE: \"Twenty wins... and take the coin's offer at least once.\"";
  if (dark(5)) return "CALLIE: \"Six thousand points - and enough NERVE to face yourself.\"";
  if (dark(6)) return "OTTO: \"Twelve thousand.  And BE somebody - two ways at least.\"";
  // Comes before the ClosingOpen test because both flags may be set, and a finished season must
  // win. DrawMenu picks its [F] label in the same order.
  if (p.SeasonComplete != 0) return "\"The back lot is quiet now.  It remembers you.\"";
  if (p.ClosingOpen != 0) {
    return "MARGUERITE: \"Closing Night is on the board.  [F], when you're ready.\"";
  }
  return "CALLIE: \"Forty wins.  Then the mirror... or our story.  Either door opens it.\"";
}

void DrawMenu(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const TBacklotPlayer& p = s.player;
  kit.KitClearScreen();
  common::WriteCentered(kit, 1, 15, Glyph(15) + " THE BACK LOT " + Glyph(15));
  // The BBS name is the sysop's text: shown literally, cut to the row's room.
  common::WriteCenteredWithName(kit, 2, 8, "SEASON TWO: AFTER HOURS  at  ", s.config.BbsName, "");

  DrawStatLine(s, 4, 4);
  WriteAt(kit, 34, 4, 3, "wins:");
  WriteAt(kit, 40, 4, 15, std::to_string(TotalWins(p)));
  WriteAt(kit, 45, 4, 3, "points:");
  WriteAt(kit, 53, 4, 15, std::to_string(p.CareerPoints));
  WriteAt(kit, 62, 4, 11, FormatText("tickets: %2d", TicketsLeft(s)));
  WriteAt(kit, 4, 5, 8, common::Repeat(196, 74));

  for (int booth = 1; booth <= kBooths; ++booth) DrawBooth(s, booth);

  if (p.SeasonComplete != 0) {
    WriteAt(kit, 58, 8, 5, "[F] quiet midway");
  } else if (p.ClosingOpen != 0) {
    WriteAt(kit, 58, 8, 12, "[F] CLOSING NIGHT");
  }
  DrawCommand(s, 10, "[H] ", "high scores");
  DrawCommand(s, 11, "[V] ", "your pockets");
  DrawCommand(s, 12, "[?] ", "how it works");
  // Without music row 13 stays blank and the next command keeps its row; MenuLoop ignores X under
  // the same setting.
  if (s.config.MusicAllowed) DrawCommand(s, 13, "[X] ", s.MusicOn ? "tunes: ON" : "tunes: off");
  DrawCommand(s, 14, "[Q] ", "leave the lot");

  // Cut only to the row's room from column 3, so every hint keeps its last word and quote.
  WriteAt(kit, 3, 22, 3, LotHint(p).substr(0, 78));
  DrawEggShelf(s);
  // Written last although it stands above the hint, so the cursor rests after the prompt while
  // MenuLoop waits for a key.
  WriteAt(kit, 4, 20, 15, "Your pleasure, after hours? ");
}

}  // namespace backlot
