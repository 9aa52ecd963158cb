/*
 * Runs a single swing of a power meter and returns the power, 0 to 100, at which SPACE stopped it.
 * Each pass of the loop draws the meter for the current power, waits one frame for a key and then
 * moves the power by a random step, turning round at either end. SPACE is the loop's only way out,
 * so the round has no quit key.
 */
#include <cstdio>

#include "common/screen_kit.h"
#include "midway/final_night.h"
#include "midway/screen.h"
#include "midway/tunes.h"

namespace midway {

namespace {

constexpr int kMeterColumn = 38;
constexpr int kFrameMs = 38;
constexpr int kBell = 95;

struct TowerMark {
  int row;
  const char* value;
  const char* label;
};
constexpr TowerMark kMarks[] = {{6, " 95 ", " RING IT!"},    {8, " 85 ", " MIGHTY"},
                                {10, " 70 ", " STRONG"},     {12, " 50 ", " FAIRGOER"},
                                {14, " 30 ", " SOFT SERVE"}, {16, " 10 ", " PUNY"}};

// The High Striker's tower: bell, post, marks and base.
void DrawTower(doorkit::Kit& kit) {
  using common::Glyph;
  common::WriteAt(kit, 36, 4, 14, Glyph(15) + " BELL " + Glyph(15));
  common::WriteAt(kit, 38, 5, 8, Glyph(186));
  for (const TowerMark& mark : kMarks) {
    common::WriteAt(kit, 30, mark.row, 7, std::string(mark.value) + Glyph(196) + mark.label);
  }
  common::WriteAt(kit, 34, 18, 6,
                  Glyph(220) + Glyph(220) + common::Repeat(219, 3) + Glyph(220) + Glyph(220));
}

// Integer division maps power 0-100 onto rows 17 up to 5: 0-8 share row 17, 95 gives 17 - 11 = 6
// and 100 gives 5.
int MeterRow(int power) { return 17 - (12 * power) / 100; }

}  // namespace

int FinalRoundSwing(TSession& s) {
  doorkit::Kit& kit = s.kit;
  BoothHeader(s, "FINAL NIGHT - ROUND 3: ONE SWING");
  common::WriteCentered(kit, 4, 7, "The whole midway is watching. SPACE to swing!");
  DrawTower(kit);
  // A SPACE typed before the tower appeared would otherwise end the swing on its first frame.
  common::DrainKeys(kit);

  int power = 0;
  int direction = 1;
  int shownRow = 0;  // no meter drawn yet
  while (true) {
    const int row = MeterRow(power);
    // Several powers share a row, so the block is redrawn only when the row changes. MeterRow
    // never gives 0, so the first pass always draws.
    if (row != shownRow) {
      if (shownRow != 0) common::WriteAt(kit, kMeterColumn, shownRow, 0, " ");
      common::WriteAt(kit, kMeterColumn, row, power >= kBell ? 12 : 14, common::Glyph(219));
      shownRow = row;
    }
    char shown[8];
    // Padding to three places wipes the old digits when 100 falls to two places.
    std::snprintf(shown, sizeof shown, "%3d", power);
    common::WriteAt(kit, 44, 11, 15, shown);
    // Leaving before the step below means the power returned is the one just shown.
    if (common::WaitKey(kit, kFrameMs) == ' ') break;
    power += (2 + s.random.Below(6)) * direction;
    // An overshoot is cut to the end of the scale: 97 + 5 becomes 100, is shown for a frame, then
    // falls.
    if (power >= 100) {
      power = 100;
      direction = -1;
    } else if (power <= 0) {
      power = 0;
      direction = 1;
    }
  }

  if (power >= kBell) {
    PlayTune(s, TuneBell);
    common::WriteAt(kit, 4, 8, 12, std::to_string(power) + "! THE BELL!");
  } else {
    PlayTune(s, TuneHit);
    common::WriteAt(kit, 4, 8, 14, std::to_string(power) + ".");
  }
  kit.KitDelay(1200);
  return power;
}

}  // namespace midway
