/*
 * Paints the title screen piece by piece at fixed columns and rows, plays a tune and waits for a
 * key. Nothing is measured at run time, so moving or lengthening one piece means checking its
 * neighbours on the same row.
 */
#include "island/shell/title_screen.h"

#include <string>

#include "common/build_target.h"
#include "common/screen_kit.h"
#include "island/screen/island_kit.h"
#include "island/screen/tunes.h"
#include "island/shell/shell.h"

namespace island {

namespace {

struct Gull {
  int column, row, colour;
};
constexpr Gull kGulls[] = {{8, 1, 8},  {31, 2, 8}, {70, 2, 8}, {20, 3, 8},
                           {66, 4, 8}, {57, 1, 7}, {44, 1, 15}};

// The island: the lighthouse on the left, the Manor on its hill on the right, the sea, the
// wreck's ribs and the strand.
void DrawIsland(doorkit::Kit& kit) {
  using common::WriteAt;
  // Each doubled backslash is one character on screen, so these rows look wider here than they are
  // drawn.
  WriteAt(kit, 6, 6, 15, " \\ | /           the light,");
  WriteAt(kit, 6, 7, 7, "  [#]            kept");
  WriteAt(kit, 6, 8, 7, "  |=|                                         MANOR");
  WriteAt(kit, 6, 9, 7, "  |=|                                      _/^^^^\\_");
  WriteAt(kit, 6, 10, 7, " /___\\                            ____/   the hill  \\____");
  WriteAt(kit, 6, 11, 6, std::string(68, '~'));
  WriteAt(kit, 10, 13, 6, ")  )  )  )    ribs in the sand");
  WriteAt(kit, 10, 14, 6, ")  )  )  )    ROYAL JAMES, once");
  // 26 + 12 + 26 characters from column 10 end at column 73, the same column where the 68 waves
  // from column 6 end.
  WriteAt(kit, 10, 16, 14, std::string(26, '~') + " the strand " + std::string(26, '~'));
}

}  // namespace

void ShowTitle(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::WriteCentered(kit, 2, 6, "J  A  M  B  O  R  E  E");
  // After the title: the gull at 31,2 flies in the gap between its J and A, not under it.
  for (const Gull& gull : kGulls) common::WriteAt(kit, gull.column, gull.row, gull.colour, "v");
  common::WriteCentered(kit, 3, 11, "-- SEASON THREE: THE ISLAND --");
  // Covers columns 15 to 64, which leaves the gull at column 66 of this row in view.
  common::WriteAt(kit, 15, 4, 8, common::Repeat(196, 50));
  DrawIsland(kit);
  // Six marks, at columns 52, 56, 60, 64, 68 and 72.
  for (int column = 52; column <= 72; column += 4) {
    common::WriteAt(kit, column, 15, 8, common::Glyph(250));
  }
  common::WriteAt(kit, 50, 14, 14, common::Glyph(1));
  common::WriteAt(kit, 52, 14, 7, "<- you.  awake.  eventually.");
  common::WriteCentered(kit, 18, 11, "You closed the show, went under, and woke to gulls.");
  common::WriteCentered(kit, 19, 7, "This is where the show winters.  And where the debt lives.");
  // With the present kVersion this fills columns 4 to 49. The text at column 58 shares the row, so
  // a version longer than 19 characters would run into it.
  common::WriteAt(kit, 4, 22, 8, std::string(kVersion) + " - a Jamboree of the BBS door scene");
  common::WriteAt(kit, 4, 23, 8, std::string("Compiled for: ") + common::BuildTarget());
  common::WriteAt(kit, 4, 24, 8, "Seasons One and Two are honored, never required.");
  // Played before the key prompt is written, so the prompt comes after the call returns.
  PlayTune(s, TuneEbb);
  common::WriteAt(kit, 58, 22, 7, "The tide is out.");
  common::WriteAt(kit, 58, 23, 15, "[ press any key ]");
  kit.KitReadKey();
}

}  // namespace island
