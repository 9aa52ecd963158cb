/*
 * Draws the farewell screen with the caller's name, the daily ticket count and the egg shelf, then
 * pauses and returns; shutting down is left to the caller.
 */
#include <string>

#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "midway/lot/screen.h"
#include "midway/shell/shell.h"

namespace midway {

void GoodbyeScreen(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::WriteCentered(kit, 8, 14, "The lights of the midway dim behind you...");
  common::WriteCenteredWithName(kit, 10, 7, "Come back tomorrow, ", common::Trim(s.player.Name),
                        " - " + std::to_string(s.config.TicketsPerDay) +
                            " fresh tickets are waiting.");
  common::WriteCentered(kit, 12, 8, std::string("JAMBOREE SEASON ONE  ") + kVersion);
  DrawEggShelf(s);
  common::WriteCentered(kit, 15, 8, "Returning to the BBS.");
  kit.KitWrite("\r\n");
  // The pause leaves the screen readable for 1.2 seconds, since no key press is awaited.
  kit.KitDelay(1200);
}

}  // namespace midway
