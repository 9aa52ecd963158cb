/*
 * Stands in for a booth game: it draws the header and a key menu, then turns a single key into the
 * score it returns, with no timing involved.
 */
#include "tests/island/booths/stand_in_game.h"

#include <cctype>

#include "common/screen_kit.h"
#include "island/booths/booth_pieces.h"
#include "island/booths/booth_table.h"
#include "island/screen/status_bar.h"

namespace island {

int StandInScore(int booth, int key) {
  key = std::toupper(key);
  // '7' gives 10 * 7 = 70, so digits reach 90 at most; W returns the booth's own winning mark.
  if (key >= '0' && key <= '9') return 10 * (key - '0');
  if (key == 'W') return BoothInfo(booth).WinAt;
  return 0;
}

int StandInGame(TSession& s, int booth) {
  doorkit::Kit& kit = s.kit;
  DrawBoothHeader(s, BoothInfo(booth).Header);
  if (booth != 6) DrawBoothLegacyLine(s, booth);
  common::WriteCentered(kit, 8, 7, "A test booth: one key scores.");
  common::WriteCentered(kit, 10, 11,
                        "[0]-[9] score tens of points   [W] a winning score   [Q] quit");
  DrawStatusBar(s);
  kit.KitGotoXY(1, 24);
  return StandInScore(booth, kit.KitReadKey());
}

}  // namespace island
