/*
 * Supplies the header, the given-name line, the power meter and the daily luck save that booth
 * games draw on. The meter moves in fixed steps through StepMeter, and RunPowerMeter draws each
 * step before it looks for a key, so the player stops the level they can see.
 */
#include "island/booths/booth_pieces.h"

#include <string>

#include "common/screen_kit.h"
#include "common/text.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/games/game_screen.h"
#include "island/legacy/legacy_store.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"

namespace island {
namespace {

using common::Glyph;
using common::WriteAt;

constexpr int kSun = 15;

}  // namespace

void DrawBoothHeader(TSession& s, std::string_view upperName) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::WriteCentered(kit, 1, 14, Glyph(kSun) + " " + std::string(upperName) + " " + Glyph(kSun));
  WriteAt(kit, 3, 2, 11, "tickets left today: " + std::to_string(TicketsLeft(s)));
  DrawStatLine(s, 42, 2);
}

void DrawBoothLegacyLine(TSession& s, int booth) {
  std::string name, text;
  if (!BoothNameFor(s, booth, name, text)) return;
  doorkit::Kit& kit = s.kit;
  // Both came from another caller: written literally.
  const std::string line =
      "\"THE " + common::UpperAscii(text.substr(0, 20)) + "\" - relit by " + name;
  // Centred on the finished line, so the column allows for both names.
  kit.KitGotoXY(common::CenteredColumn(line), 3);
  kit.KitTextAttr(6);
  kit.KitWriteLiteral(line);
}

// Clamps at either end and turns round there: 96 goes to 100, then back to 96. A full trip up and
// down takes 50 ticks.
void StepMeter(TMeter& meter) {
  meter.Level += kMeterStep * meter.Direction;
  if (meter.Level >= 100) {
    meter.Level = 100;
    meter.Direction = -1;
  } else if (meter.Level <= 0) {
    meter.Level = 0;
    meter.Direction = 1;
  }
}

int RunPowerMeter(TSession& s, int row, int baseDelayMs, bool allowQuit, bool& quit) {
  doorkit::Kit& kit = s.kit;
  quit = false;
  // Keys typed before the meter shows (at the last swing's verdict) are not for it.
  common::DrainKeys(kit);
  WriteAt(kit, 4, row, 7, "POWER [");
  WriteAt(kit, 37, row, 7, "]");
  TMeter meter;
  for (int tick = 0; tick < kMeterMaxTicks; ++tick) {
    StepMeter(meter);
    // One block for each 4 points, at most 25, from column 11 to 35. Level 56 draws 14 blocks and
    // 11 dots, so the bar keeps its width.
    const int blocks = meter.Level / kMeterStep;
    WriteAt(kit, 11, row, 14, common::Repeat(219, blocks));
    kit.KitTextAttr(8);
    kit.KitWrite(common::Repeat(250, 25 - blocks));
    WriteAt(kit, 36, row, 12, "!");
    ParkCursor(kit);
    TFrameWait frame(kit, baseDelayMs + s.player.Nerve);
    const char key = frame.Key(allowQuit ? " Q" : " ");
    if (key == 'Q') {
      // The flag tells a quit apart from a swing stopped at level 0, which also returns 0.
      quit = true;
      return 0;
    }
    if (key == ' ') return meter.Level;
  }
  // Left alone, 600 ticks are 12 full trips, so the meter ends at 0.
  return meter.Level;
}

bool TryLuckSave(TSession& s) {
  if (DoneToday(s.player, kLuckBonus)) return false;
  // LUCK 5 gives 20 chances in 100. A failed roll returns before the mark, so the day's save is
  // still there for another try.
  if (s.random.Below(100) >= 4 * s.player.Luck) return false;
  MarkToday(s.player, kLuckBonus);
  SavePlayer(s);
  return true;
}

}  // namespace island
