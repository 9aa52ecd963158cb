/*
 * Plays the first Final Night round: a ring slides back and forth above the bottles until SPACE
 * drops it, and the bottle below gives the score. The column at the moment of the press decides
 * everything; the drop is only shown.
 */
#include "common/screen_kit.h"
#include "midway/final/final_night.h"
#include "midway/games/booth_scenery.h"
#include "midway/games/ring_toss_rules.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"

namespace midway {

namespace {

constexpr int kRingRow = 10;
constexpr int kFrameMs = 30;
constexpr int kDropMs = 60;

}  // namespace

int FinalRoundRing(TSession& s) {
  doorkit::Kit& kit = s.kit;
  BoothHeader(s, "FINAL NIGHT - ROUND 1: ONE RING");
  common::WriteCentered(kit, 4, 7, "One ring. One throw. Make it count. SPACE!");
  DrawBottles(s, false);  // all five bottles ordinary

  // Without this, a SPACE left over from the screen before would throw the ring at once.
  common::DrainKeys(kit);
  int x = kRingLeft;
  int direction = 1;
  while (true) {
    common::WriteAt(kit, x, kRingRow, 14, "o");
    const uint8_t key = common::WaitKey(kit, kFrameMs);
    common::WriteAt(kit, x, kRingRow, 0, " ");
    if (key == ' ') break;
    // Moves only after the key test, so the ring falls from the column where the caller last saw
    // it.
    MoveRing(x, direction);
  }
  for (int row = kRingRow; row <= kRingRow + 2; ++row) {
    common::WriteAt(kit, x, row, 14, "o");
    kit.KitDelay(kDropMs);
    common::WriteAt(kit, x, row, 0, " ");
  }

  const int bottle = BottleUnder(x);
  // A negative index means no bottle, and must be caught before the cast would turn it into a huge
  // one.
  const int score = bottle < 0 ? 0 : kBottles[static_cast<size_t>(bottle)].Points;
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
