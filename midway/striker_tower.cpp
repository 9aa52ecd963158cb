/*
 * Draws the fixed parts of the striker: the bell, the strength scale and the base. The marks stand
 * two rows apart, from 95 on row 6 down to 10 on row 16.
 */
#include <string>

#include "common/screen_kit.h"
#include "midway/high_striker.h"

namespace midway {

// Kept separate from the tower so the label can be drawn again alone.
void DrawBellLabel(TSession& s) {
  using common::Glyph;
  common::WriteAt(s.kit, 36, 4, 14, Glyph(15) + " BELL " + Glyph(15));
}

void DrawStrikerTower(TSession& s) {
  using common::Glyph;
  doorkit::Kit& kit = s.kit;
  DrawBellLabel(s);
  common::WriteAt(kit, 38, 5, 8, Glyph(186));
  // Three cells wide, like the padded numbers, so the ratings line up at column 36.
  const std::string mark = " " + Glyph(196) + " ";
  common::WriteAt(kit, 30, 6, 7, " 95" + mark + "RING IT!");
  common::WriteAt(kit, 30, 8, 7, " 85" + mark + "MIGHTY");
  common::WriteAt(kit, 30, 10, 7, " 70" + mark + "STRONG");
  common::WriteAt(kit, 30, 12, 7, " 50" + mark + "FAIRGOER");
  common::WriteAt(kit, 30, 14, 7, " 30" + mark + "SOFT SERVE");
  common::WriteAt(kit, 30, 16, 7, " 10" + mark + "PUNY");
  const std::string base{'\xDC', '\xDC', '\xDB', '\xDB', '\xDB', '\xDC', '\xDC'};
  // Seven cells from column 34 end at column 40.
  common::WriteAt(kit, 34, 18, 6, base);
}

}  // namespace midway
