// Driftwood Striker (booth 1): three swings of the mallet on the power meter; the best counts.
#include "island/games/driftwood_striker.h"

#include <algorithm>

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "island/booths/booth_pieces.h"
#include "island/games/game_screen.h"
#include "island/games/games.h"
#include "island/games/striker_rules.h"
#include "island/screen/island_kit.h"
#include "island/screen/tunes.h"

namespace island {
namespace {

constexpr int kBellColumn = 38;
constexpr int kBellRow = 5;
constexpr int kMeterRow = 20;
constexpr int kMeterDelayMs = 28;
constexpr int kPuckRowMs = 45;
constexpr int kBellFlashMs = 200;
constexpr int kSwingPauseMs = 900;

void DrawRailCell(doorkit::Kit& kit, int row) {
  WriteAt(kit, kStrikerRailColumn, row, 8, Glyph(179));
}

void DrawRail(doorkit::Kit& kit) {
  for (int row = kStrikerRailTop; row <= kStrikerRailBottom; ++row) DrawRailCell(kit, row);
}

}  // namespace

void DrawStrikerTower(doorkit::Kit& kit) {
  WriteAt(kit, kBellColumn, kBellRow, 14, Glyph(15));
  WriteAt(kit, 36, 6, 6, "/" + common::Repeat(196, 3) + "\\");
  for (int row = kStrikerRailTop; row <= kStrikerRailBottom; ++row) {
    DrawRailCell(kit, row);
    WriteAt(kit, 30, row, 8, FormatText("%3d", StrikerRowLabel(row)));
  }
  WriteAt(kit, 34, 17, 6, common::Repeat(205, 9));
  WriteAt(kit, 35, 18, 7, "[ pad ]");
}

// The puck climbs one row a frame; each frame puts back the rail it leaves.
void RaisePuck(TSession& s, int power) {
  doorkit::Kit& kit = s.kit;
  const int top = PuckTopRow(power);
  // Row numbers grow downwards, so the climb counts down from the bottom of the rail. The last
  // frame leaves the puck standing at its top row until DrawRail paints over it.
  for (int row = kStrikerRailBottom; row >= top; --row) {
    // The first frame has no earlier puck to wipe, and the cell below it is not part of the rail.
    if (row != kStrikerRailBottom) DrawRailCell(kit, row + 1);
    WriteAt(kit, kStrikerRailColumn, row, 14, Glyph(219));
    ParkCursor(kit);
    kit.KitDelay(kPuckRowMs);
  }
}

namespace {

void ShowSwing(TSession& s, int power) {
  doorkit::Kit& kit = s.kit;
  if (RingsBell(power)) {
    PlayTune(s, TuneBell);
    WriteAt(kit, kBellColumn, kBellRow, 15, Glyph(15));
    ParkCursor(kit);
    kit.KitDelay(kBellFlashMs);
    // Back to colour 14, the one DrawStrikerTower gave the bell, so that the flash does not stay
    // on the screen into the next swing.
    WriteAt(kit, kBellColumn, kBellRow, 14, Glyph(15));
    BlankGameRow(kit, 21);
    WriteCentered(kit, 21, 14, "THE BELL!  It rings across the whole beach.  Gulls object.");
  } else {
    PlayTune(s, TuneMiss);
    BlankGameRow(kit, 21);
    WriteCentered(kit, 21, 7, FormatText("%d.  The puck sighs back down.", power));
  }
}

}  // namespace

// The puck and the message are still on the screen when this returns; the caller decides how long
// they stay and clears them.
int StrikerSwing(TSession& s, int power) {
  RaisePuck(s, power);
  ShowSwing(s, power);
  return SwingCounts(power);
}

int PlayDriftwoodStriker(TSession& s) {
  doorkit::Kit& kit = s.kit;
  DrawBoothHeader(s, "DRIFTWOOD STRIKER");
  DrawBoothLegacyLine(s, 1);
  WriteCentered(kit, 4, 7, "Three swings.  SPACE at the top of the meter.  The bell is at 100.");
  WriteCentered(kit, 19, 7, "Otto's lesson: lift with everything.  [Q] quits.");
  DrawStrikerTower(kit);
  int best = 0;
  for (int swing = 1; swing <= kStrikerSwings; ++swing) {
    // Shows the best of the swings before this one; it is not drawn again after the third.
    WriteAt(kit, 4, 3, 15, FormatText("Swing %d of 3   Best %-4d", swing, best));
    DrawRail(kit);
    bool quit = false;
    int power = RunPowerMeter(s, kMeterRow, kMeterDelayMs, true, quit);
    // Quitting gives up only the swing in hand: the best of the finished ones is returned, or 0
    // during the first.
    if (quit) return best;
    // The luck save is tried only after a slip, because the power is tested first.
    if (power < kStrikerSlipBelow && TryLuckSave(s)) {
      WriteCentered(kit, 21, 10, "The mallet slips... LUCK.  It catches on the way down.");
      // Replaced before the swing, so the puck's height, the message and the score all follow the
      // saved power. The luck line stays on row 21 while the puck climbs, then ShowSwing blanks
      // it.
      power = kStrikerSavedPower;
    }
    best = std::max(best, StrikerSwing(s, power));
    kit.KitDelay(kSwingPauseMs);
    // Wipes the puck, and the next line the message, once the pause has let them be read.
    DrawRail(kit);
    BlankGameRow(kit, 21);
  }
  return best;
}

}  // namespace island
