/*
 * Plays a one-throw ring toss with its own bottle table, drawing and hit test. The ring sweeps
 * between two columns until SPACE is pressed, falls straight down, and scores by its distance from
 * the nearest bottle. Drawing and scoring read the same table, so a moved bottle stays correct in
 * both.
 */
#include <array>
#include <cstdio>
#include <cstdlib>

#include "common/screen_kit.h"
#include "midway/final_night.h"
#include "midway/screen.h"
#include "midway/tunes.h"

namespace midway {

namespace {

struct Bottle {
  int column;
  int points;
};
// The Ring Toss bottles, all ordinary on Final Night.
constexpr std::array<Bottle, 5> kBottles = {{{12, 10}, {25, 25}, {38, 50}, {51, 25}, {64, 10}}};

constexpr int kRingRow = 10;
constexpr int kLeftColumn = 8;
constexpr int kRightColumn = 68;
constexpr int kFrameMs = 30;
constexpr int kDropMs = 60;

void DrawBottles(doorkit::Kit& kit) {
  for (const Bottle& bottle : kBottles) {
    common::WriteAt(kit, bottle.column, 13, 15, common::Glyph(220));
    common::WriteAt(kit, bottle.column, 14, 15, common::Glyph(219));
    common::WriteAt(kit, bottle.column, 15, 15, common::Glyph(219));
    char points[8];
    // Three characters starting one column to the left put the first digit of a two-digit value
    // right under its bottle.
    std::snprintf(points, sizeof points, "%3d", bottle.points);
    common::WriteAt(kit, bottle.column - 1, 17, 7, points);
  }
  // The counter covers columns 8-68, the same span the ring travels.
  common::WriteAt(kit, 8, 16, 6, common::Repeat(223, 61));
}

// The points of the bottle within one column of the ring, else 0.
int RingPointsAt(int column) {
  for (const Bottle& bottle : kBottles) {
    // Bottles stand 13 columns apart, so these three-column targets can't overlap and the first
    // match is the only one. For the bottle at 25, columns 24 to 26 score and 27 misses.
    if (std::abs(bottle.column - column) <= 1) return bottle.points;
  }
  return 0;
}

}  // namespace

int FinalRoundRing(TSession& s) {
  doorkit::Kit& kit = s.kit;
  BoothHeader(s, "FINAL NIGHT - ROUND 1: ONE RING");
  common::WriteCentered(kit, 4, 7, "One ring. One throw. Make it count. SPACE!");
  DrawBottles(kit);

  common::DrainKeys(kit);
  int x = kLeftColumn;
  int direction = 1;
  while (true) {
    common::WriteAt(kit, x, kRingRow, 14, "o");
    const uint8_t key = common::WaitKey(kit, kFrameMs);
    common::WriteAt(kit, x, kRingRow, 0, " ");
    // Leaves before the step below, so x is still the column where the ring was drawn when the key
    // came.
    if (key == ' ') break;
    x += direction;
    // The direction turns on reaching an end, so the ring shows at 68 and next at 67, never
    // outside 8-68.
    if (x >= kRightColumn) direction = -1;
    if (x <= kLeftColumn) direction = 1;
  }
  // Falls through rows 10 to 12, stopping just above the bottle tops on row 13, and wipes each
  // ring before drawing the next.
  for (int row = kRingRow; row <= kRingRow + 2; ++row) {
    common::WriteAt(kit, x, row, 14, "o");
    kit.KitDelay(kDropMs);
    common::WriteAt(kit, x, row, 0, " ");
  }

  const int score = RingPointsAt(x);
  if (score > 0) {
    PlayTune(s, TuneHit);
    common::WriteAt(kit, 4, 8, 10, "Ringer! " + std::to_string(score) + "!");
  } else {
    PlayTune(s, TuneMiss);
    common::WriteAt(kit, 4, 8, 8, "A miss... the Barker grins.");
  }
  kit.KitDelay(1200);
  return score;
}

}  // namespace midway
