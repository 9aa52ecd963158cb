/*
 * Shows the caller's status and acts on one key at a time until Q. MainLoop holds no state of its
 * own: DrawCamp reads everything from the session on each turn, so changes made in the journal or
 * pockets show at once.
 */
#include "island/shell/main_loop.h"

#include <cctype>
#include <string>

#include "common/name_text.h"
#include "common/screen_kit.h"
#include "island/files/player_rules.h"
#include "island/files/record_names.h"
#include "island/screen/journal.h"
#include "island/screen/pockets.h"
#include "island/screen/status_bar.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

void DrawCamp(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const TTide tide = CurrentTide(s);
  kit.KitClearScreen();
  common::WriteCenteredWithName(kit, 2, 11, "THE ISLAND  -  ", s.config.BbsName, "");
  // DaysAshore counts from 0, so a caller on the first day sees "day 1 ashore".
  common::WriteCentered(kit, 4, 7,
                        std::string(kRegionNames[static_cast<size_t>(CurrentRegion(s.player))]) +
                            "   " + FormatIslandDate(IslandDate(s)) + "   day " +
                            std::to_string(DaysAshore(s) + 1) + " ashore");
  common::WriteCentered(kit, 5, TideColour(tide), TideLongName(tide));
  DrawStatLine(s, 22, 7);
  common::WriteCentered(kit, 9, 14,
                        "tickets " + std::to_string(TicketsLeft(s)) + "   doubloons " +
                            std::to_string(s.player.Doubloons));
  common::WriteCentered(kit, 12, 8, "The paths inland are still overgrown.");
  common::WriteCentered(kit, 15, 11, "[J] journal   [V] pockets   [Q] leave the island");
  DrawStatusBar(s);
  // Done last, because the writes above move the cursor.
  kit.KitGotoXY(1, 24);
}

}  // namespace

void MainLoop(TSession& s) {
  for (;;) {
    DrawCamp(s);
    // Upper-casing lets either case of a letter work. A key without a case here only causes a
    // redraw.
    switch (std::toupper(s.kit.KitReadKey())) {
      case 'J':
        ShowJournal(s);
        break;
      case 'V':
        ShowPockets(s);
        break;
      case 'Q':
        return;
      default:
        break;
    }
  }
}

}  // namespace island
