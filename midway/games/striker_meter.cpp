/*
 * Runs a moving power meter and returns the power at which the player stops it. SwingMeter loops:
 * it draws the block and the number, waits up to one frame for a key, then lets StepMeter move the
 * power.
 */
#include "common/screen_kit.h"
#include "common/text_format.h"
#include "midway/games/high_striker.h"

namespace midway {

// Power 0 is row 17, 50 is row 11 and 100 is row 5.
int MeterRow(int power) { return 17 - (12 * power) / 100; }

int MeterColour(int power, const TSwingStyle& style) {
  if (power >= 95) return 12;
  if (power >= 70 || !style.GreenBelow70) return 14;
  return 10;
}

void StepMeter(int& power, int& direction, int step) {
  power += step * direction;
  if (power >= 100) {
    // An overshoot is cut to the end: 98 plus 5 becomes 100, and the next step goes down.
    power = 100;
    direction = -1;
  } else if (power <= 0) {
    power = 0;
    direction = 1;
  }
}

int SwingMeter(TSession& s, const TSwingStyle& style) {
  doorkit::Kit& kit = s.kit;
  common::DrainKeys(kit);
  int power = 0;
  int direction = 1;
  int shownRow = 0;  // none yet: an earlier swing's block stays where it stopped
  while (true) {
    const int row = MeterRow(power);
    if (row != shownRow) {
      if (shownRow != 0) RestoreTowerCell(s, shownRow);
      common::WriteAt(kit, 38, row, MeterColour(power, style), common::Glyph(219));
      shownRow = row;
    }
    common::WriteAt(kit, 44, 11, 15, common::FormatText("%3d", power));
    const uint8_t key = common::WaitKey(kit, style.FrameMs);
    if (style.QuitKey && (key == 'Q' || key == 'q')) return kSwingQuit;
    // Returns before StepMeter runs, so the result is the number on screen.
    if (key == ' ') return power;
    StepMeter(power, direction, 2 + s.random.Below(style.StepSpread));
  }
}

}  // namespace midway
