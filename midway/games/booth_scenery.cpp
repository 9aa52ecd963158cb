/*
 * Paints the bottles and the pond at fixed screen cells and keeps no state, so a caller can
 * repaint either at will.
 */
#include "midway/games/booth_scenery.h"

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "midway/games/ring_toss_rules.h"

namespace midway {

using common::Glyph;
using common::WriteAt;

void DrawBottles(TSession& s, bool mystery) {
  for (int i = 0; i < static_cast<int>(kBottles.size()); ++i) {
    const int column = kBottles[i].Column;
    const int colour = BottleColour(i, mystery);
    WriteAt(s.kit, column, 13, colour, Glyph(220));
    WriteAt(s.kit, column, 14, colour, Glyph(219));
    WriteAt(s.kit, column, 15, colour, Glyph(219));
    if (mystery && i == kMysteryBottle) {
      // Starting one column to the left centres the three-character label under its bottle.
      WriteAt(s.kit, column - 1, 17, 11, " ? ");
    } else {
      WriteAt(s.kit, column - 1, 17, 7, common::FormatText("%3d", kBottles[i].Points));
    }
  }
  WriteAt(s.kit, 8, 16, 6, common::Repeat(223, 61));
}

void DrawDuckPond(TSession& s) {
  common::DrawBox(s.kit, 4, 9, 77, 15, 6, false);
  // The sights leave row 12 free between the "+" and the lower bar.
  WriteAt(s.kit, 40, 10, 12, Glyph(179));
  WriteAt(s.kit, 40, 11, 12, "+");
  WriteAt(s.kit, 40, 13, 12, Glyph(179));
  // Columns 5-76, just inside the box's sides at 4 and 77.
  WriteAt(s.kit, 5, 14, 9, common::Repeat(247, 72));
}

}  // namespace midway
