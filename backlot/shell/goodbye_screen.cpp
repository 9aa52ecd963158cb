#include <string>

#include "backlot/files/player_file.h"
#include "backlot/shell/shell.h"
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
  // The caller's name as it stands: literal, no colour codes.
  const std::string name = common::Trim(s.player.Name);
  const std::string before = "JAMBOREE will hold your place, ";
  common::WriteAt(kit, common::CenteredColumn(before + name + "."), 13, 14, before);
  kit.KitWriteLiteral(name);
  kit.KitWrite(".");
  common::WriteCentered(kit, 17, 8, "( returning you to the BBS... )");
  kit.KitGotoXY(1, 20);
  SaveBacklotPlayer(s);
  kit.KitDelay(3500);
}

}  // namespace backlot
