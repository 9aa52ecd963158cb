/*
 * Shows the farewell text, saves the caller's record and holds the screen for a few seconds before
 * the visit ends.
 */
#include <string>

#include "backlot/files/player_file.h"
#include "backlot/shell/shell.h"
#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/text.h"

namespace backlot {

void GoodbyeScreen(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::WriteCentered(kit, 8, 7,
                        "You lock the door behind the High Striker.  The keys are yours now.");
  common::WriteCentered(kit, 9, 7, "Nobody follows you out.  Nobody ever does.");
  common::WriteCentered(kit, 11, 3,
                        "Behind the canvas, the calliope keeps practising the same slow song.");
  common::WriteCenteredWithName(kit, 13, 14, "JAMBOREE will hold your place, ",
                                common::Trim(s.player.Name), ".");
  common::WriteCentered(kit, 17, 8, "( returning you to the BBS... )");
  // Parks the cursor below the last line, so later output does not start inside the text.
  kit.KitGotoXY(1, 20);
  // Saved before the pause, so hanging up during those 3.5 seconds loses no progress.
  SaveBacklotPlayer(s);
  kit.KitDelay(3500);
}

}  // namespace backlot
