#include <string>

#include "common/screen_kit.h"
#include "midway/final/final_night.h"
#include "midway/games/high_striker.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"

namespace midway {

namespace {

constexpr int kBell = 95;

}  // namespace

int FinalRoundSwing(TSession& s) {
  doorkit::Kit& kit = s.kit;
  BoothHeader(s, "FINAL NIGHT - ROUND 3: ONE SWING");
  // Row 3, not row 4: a line centred on row 4 runs through the bell label.
  common::WriteCentered(kit, 3, 7, "The whole midway is watching. SPACE to swing!");
  DrawStrikerTower(s);
  // No quit key on Final Night, so the meter always ends with a power.
  const int power = SwingMeter(s, kFinalNightSwing);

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
