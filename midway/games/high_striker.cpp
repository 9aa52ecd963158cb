#include "midway/games/high_striker.h"

#include <algorithm>

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "midway/files/player_file.h"
#include "midway/lot/booths.h"
#include "midway/lot/eggs.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"

namespace midway {
namespace {

constexpr int kSwings = 3;
// The tower fills columns 30-48 from row 4 to row 18: the result lines go below it, where they
// hide nothing of it (rows 8 and 9, in the middle of the tower, would run through the 85 mark
// and the meter's column).
constexpr int kMessageRow = 20;
constexpr int kChimeRow = 21;

void ShowSwingResult(TSession& s, int power) {
  doorkit::Kit& kit = s.kit;
  if (power < 70) {
    PlayTune(s, TuneMiss);
    common::WriteAt(
        kit, 4, kMessageRow, 8,
        common::FormatText("%d... the puck barely leaves the ground.          ", power));
    return;
  }
  if (power < 95) {
    PlayTune(s, TuneHit);
    common::WriteAt(
        kit, 4, kMessageRow, 14,
        common::FormatText("%d - a mighty swing!                              ", power));
    return;
  }
  using common::Glyph;
  common::WriteAt(kit, 36, 4, 15, Glyph(15) + " DING! " + Glyph(15));
  PlayTune(s, TuneBell);
  common::WriteAt(kit, 4, kMessageRow, 12,
                  common::FormatText("%d! THE BELL RINGS ACROSS THE MIDWAY!            ", power));
  // Saved at once: ringing the bell opens Whack-a-Mole even if the caller drops right after.
  if (s.player.RangBell == 0) {
    s.player.RangBell = 1;
    SavePlayer(s);
  }
  if (power == 100) {
    kit.KitDelay(800);
    common::WriteAt(kit, 4, kChimeRow, 13, "And underneath the bell... a strange, perfect chime.");
    kit.KitDelay(1100);
    if (AwardEgg(s, 5)) {
      BoothHeader(s, "HIGH STRIKER");
      DrawStrikerTower(s);
    }
  }
}

}  // namespace

int HighStriker(TSession& s) {
  doorkit::Kit& kit = s.kit;
  BoothHeader(s, "HIGH STRIKER");
  // Row 3, not row 4: a line centred on row 4 runs through the bell label.
  common::WriteCentered(kit, 3, 7,
                        "Three swings. SPACE stops the meter - the higher the better! [Q] quits.");
  DrawStrikerTower(s);
  int best = 0;
  int lastPower = -1;
  for (int swing = 1; swing <= kSwings; ++swing) {
    common::WriteAt(kit, 4, 6, 14, common::FormatText("Swing %d of 3   Best: %-3d", swing, best));
    // The last swing's block leaves the tower before the next one climbs.
    if (lastPower >= 0) RestoreTowerCell(s, MeterRow(lastPower));
    const int power = SwingMeter(s, kBoothSwing);
    if (power == kSwingQuit) return best;
    ShowSwingResult(s, power);
    kit.KitDelay(900);
    RestoreBellLabel(s);
    common::WriteAt(kit, 4, kMessageRow, 0, std::string(60, ' '));
    common::WriteAt(kit, 4, kChimeRow, 0, std::string(60, ' '));
    best = std::max(best, power);
    lastPower = power;
  }
  return best;
}

}  // namespace midway
