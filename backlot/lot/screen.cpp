/*
 * Draws the pieces that several back-lot screens share, writing at fixed cells through the
 * session's kit. The egg table supplies each shelf place with its glyph and colour, and the counts
 * and stats come from the caller's record as it stands at that moment. Nothing here changes or
 * saves the record, so a screen that awards something has to draw the piece again to show it.
 */
#include "backlot/lot/screen.h"

#include <array>
#include <string>

#include "backlot/lot/rules.h"
#include "common/music.h"
#include "common/screen_kit.h"
#include "common/text_format.h"

namespace backlot {

namespace {

// Entry n - 1 belongs to egg n, the same offset EggFound uses, so moving a row would give a found
// egg another egg's title, glyph and colour.
constexpr std::array<TEggInfo, kEggs> kEggTable = {{
    {"THE PICKLE'S ANSWER", 3, 10},
    {"THE SONG SHE WON'T PLAY", 237, 14},
    {"THE IMPOSSIBLE CORNERS", 233, 12},
    {"THE CROOKED CHIP", 254, 11},
    {"THE TRICK SHOT", 248, 13},
    {"YOUR REFLECTION BLINKS FIRST", 240, 15},
}};

}  // namespace

// Eggs count from 1. Egg 0 becomes a huge index in the cast, so at() throws for it just as for a
// number past the table.
const TEggInfo& EggInfo(int egg) { return kEggTable.at(static_cast<size_t>(egg - 1)); }

void DrawEggShelf(TSession& s) {
  using common::WriteAt;
  doorkit::Kit& kit = s.kit;
  const std::string stand = common::Glyph(205) + common::Glyph(202) + common::Glyph(205);
  // Each egg takes nine columns: egg 1 stands at column 9 with its stand on 8..10, egg 6 at 54
  // with its stand on 53..55. That leaves column 64 onwards free for the two counts.
  for (int n = 1; n <= kEggs; ++n) {
    const TEggInfo& egg = EggInfo(n);
    if (s.player.EggFound[n - 1] != 0) {
      WriteAt(kit, 9 * n, 23, egg.Colour, common::Glyph(egg.Glyph));
    } else {
      WriteAt(kit, 9 * n, 23, 8, "?");
    }
    WriteAt(kit, 9 * n - 1, 24, 6, stand);
  }
  WriteAt(kit, 64, 23, 8, "eggs");
  WriteAt(kit, 69, 23, 15, common::FormatText("%d/%d", EggsFound(s.player), kEggs));
  WriteAt(kit, 64, 24, 8, "log");
  WriteAt(kit, 69, 24, 14, common::FormatText("%d/%d", PagesFound(s.player), kLogPages));
}

void DrawStatLine(TSession& s, int x, int y) {
  using common::WriteAt;
  doorkit::Kit& kit = s.kit;
  WriteAt(kit, x, y, 13, "CHARM ");
  // Two cells per number keep the labels in place whether a stat is 5 or 10. From x = 48, as in
  // BoothHeader, the last digit lands in column 74.
  WriteAt(kit, x + 6, y, 15, common::FormatText("%2d", s.player.Charm));
  WriteAt(kit, x + 10, y, 12, "NERVE ");
  WriteAt(kit, x + 16, y, 15, common::FormatText("%2d", s.player.Nerve));
  WriteAt(kit, x + 20, y, 10, "LUCK ");
  WriteAt(kit, x + 25, y, 15, common::FormatText("%2d", s.player.Luck));
}

void BoothHeader(TSession& s, std::string_view title) {
  using common::Glyph;
  s.kit.KitClearScreen();
  common::WriteCentered(s.kit, 1, 14, Glyph(15) + " " + std::string(title) + " " + Glyph(15));
  common::WriteAt(s.kit, 3, 2, 11, common::FormatText("tickets left tonight: %d", TicketsLeft(s)));
  DrawStatLine(s, 48, 2);
}

void PlayTune(TSession& s, const char* tune) { common::PlayTune(s.kit, s.MusicOn, tune); }

std::string Titled(std::string_view title) {
  return common::Glyph(15) + " " + std::string(title) + " " + common::Glyph(15);
}

void ClearCells(TSession& s, int column, int row, int count) {
  // The count must not be negative: the cast would make it enormous and the string constructor
  // would throw.
  common::WriteAt(s.kit, column, row, 0, std::string(static_cast<size_t>(count), ' '));
}

}  // namespace backlot
