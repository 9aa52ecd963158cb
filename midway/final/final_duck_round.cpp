/*
 * Plays the second Final Night round: three ducks cross the pond one after another, and each hit
 * adds 30 points, for 90 at best. FinalRoundDucks keeps the score, while FlyDuck runs one flight
 * and reports only whether it was hit.
 */
#include "common/screen_kit.h"
#include "common/text_format.h"
#include "midway/final/final_night.h"
#include "midway/games/booth_scenery.h"
#include "midway/games/duck_rules.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"

namespace midway {

namespace {

constexpr int kFinalDucks = 3;
constexpr int kPointsPerDuck = 30;
constexpr int kDuckRow = 12;

// One duck's flight; its one shot is the first SPACE. True when that shot hits.
bool FlyDuck(TSession& s, int duck) {
  doorkit::Kit& kit = s.kit;
  // Later ducks move faster: the frame wait is 62, 54 and 46 ms for ducks 1, 2 and 3.
  const int frameMs = 70 - 8 * duck;
  bool shot = false;
  for (int x = kDuckStart; x <= kDuckEnd; ++x) {
    common::WriteAt(kit, x, kDuckRow, 14, "o)");
    const uint8_t key = common::WaitKey(kit, frameMs);
    common::WriteAt(kit, x, kDuckRow, 0, "  ");
    // After a miss the loop goes on, so the duck finishes its flight while further presses are
    // ignored.
    if (key != ' ' || shot) continue;
    shot = true;
    if (DuckInSights(x)) {
      PlayTune(s, TuneHit);
      // The trailing blanks cover the longer miss message an earlier duck may have left.
      common::WriteAt(kit, 4, 8, 10, "Got it! +30                 ");
      kit.KitDelay(300);
      return true;
    }
    PlayTune(s, TuneMiss);
    common::WriteAt(kit, 4, 8, 8, "Wide! It flies on...        ");
    kit.KitDelay(300);
  }
  return false;
}

}  // namespace

int FinalRoundDucks(TSession& s) {
  doorkit::Kit& kit = s.kit;
  BoothHeader(s, "FINAL NIGHT - ROUND 2: THREE DUCKS");
  common::WriteCentered(kit, 4, 7, "Three ducks, one shot each. 30 points a duck. SPACE!");
  DrawDuckPond(s);

  int score = 0;
  for (int duck = 1; duck <= kFinalDucks; ++duck) {
    common::WriteAt(kit, 4, 6, 14,
                    common::FormatText("Duck %d of 3   Round score: %-3d", duck, score));
    // Keys pressed during the last flight or pause are thrown away, so a stray SPACE can't spend
    // the next duck's shot.
    common::DrainKeys(kit);
    if (FlyDuck(s, duck)) score += kPointsPerDuck;
  }
  kit.KitDelay(800);
  return score;
}

}  // namespace midway
