// Plinko: three chips down nine rows of pegs; the jackpot's golden stubs and page 3.
#include <string>

#include "backlot/files/player_file.h"
#include "backlot/games/game_keys.h"
#include "backlot/games/plinko_rules.h"
#include "backlot/lot/awards.h"
#include "backlot/lot/booths.h"
#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "common/screen_kit.h"
#include "common/text_format.h"

namespace backlot {

namespace {

using common::Glyph;
using common::WriteAt;
using common::WriteCentered;
namespace pk = plinko;

constexpr int kStubPage = 3;
constexpr int kStubsForPage = 3;

void DrawScreen(TSession& s) {
  doorkit::Kit& kit = s.kit;
  BoothHeader(s, "PLINKO");
  WriteCentered(kit, 4, 7, "Three chips.  Pick a drop slot [1-9].  Physics does the rest.");
  WriteCentered(kit, 19, 7, "(one bounce per chip leans lucky, if you are)  [Q] quits.");
  WriteAt(kit, 22, 5, 7, "1   2   3   4   5   6   7   8   9");
  for (int row = pk::kTopRow; row <= pk::kBottomRow; ++row) {
    for (int slot = 1; slot <= pk::kSlots; ++slot) {
      if (pk::PegAt(slot, row)) WriteAt(kit, pk::SlotColumn(slot), row, 8, Glyph(250));
    }
  }
  WriteAt(kit, 20, pk::kFloorRow, 6, common::Repeat(205, 38));
  // Values left of the middle end on their slot's column and those right of it start there: slot
  // 2's 10 ends at column 26, slot 8's 10 starts at column 50.
  WriteAt(kit, 22, 16, 7, "0  10  50 100");
  WriteAt(kit, 38, 16, 14, "500");
  WriteAt(kit, 42, 16, 7, "100 50  10  0");
}

// Keys until a slot 1..9 (its number) or Q (0).
int ReadSlot(TSession& s) {
  while (true) {
    const uint8_t key = s.kit.KitReadKey();
    // An extended key is dropped before the range test, so its code can't pass for a digit.
    if (s.kit.LastKeyExtended) continue;
    if (key >= '1' && key <= '9') return key - '0';
    if (key == 'q' || key == 'Q') return 0;
  }
}

// Puts back what the chip covered. Pegs stand on alternate slots of each row, so slot 1 has one on
// row 6 but none on row 7.
void Erase(TSession& s, int slot, int row) {
  if (pk::PegAt(slot, row)) {
    WriteAt(s.kit, pk::SlotColumn(slot), row, 8, Glyph(250));
  } else {
    WriteAt(s.kit, pk::SlotColumn(slot), row, 0, " ");
  }
}

// The chip down the pegs; where it lands and its run of equal bounces.
pk::Chip Drop(TSession& s, int slot) {
  // Luck is settled once per chip, before it falls: with LUCK 5 the chance is 6 x 5 = 30 in 100. A
  // lucky chip still bounces at random except on the lean row.
  bool lucky = s.random.Below(100) < 6 * s.player.Luck;
  pk::Chip chip{slot};
  for (int row = pk::kTopRow; row <= pk::kBottomRow; ++row) {
    WriteAt(s.kit, pk::SlotColumn(chip.Slot), row, 14, "o");
    ParkCursor(s);
    s.kit.KitDelay(150);
    Erase(s, chip.Slot, row);
    int bounce;
    if (lucky && row == pk::kLeanRow) {
      bounce = pk::Lean(chip.Slot);
      lucky = false;
    } else {
      bounce = s.random.Below(2) == 0 ? -1 : 1;
    }
    // The chip moves only after its old cell is restored, as Erase needs the slot it was drawn in.
    // The bounce on the last row gives the landing slot, which the caller draws on the floor.
    chip.Bounce(bounce);
  }
  return chip;
}

void StubScene(TSession& s) {
  s.kit.KitClearScreen();
  WriteCentered(s.kit, 8, 13, "The Plinko girl counts your stubs, twice, grinning.");
  WriteCentered(s.kit, 10, 7, "\"Three golden stubs.  That used to mean passage, you know.\"");
  WriteCentered(s.kit, 11, 7, "She tears one in half and hands you what was folded in her apron.");
  common::PressAnyKey(s.kit, 14);
}

}  // namespace

int PlinkoDrop(TSession& s) {
  DrawScreen(s);
  int total = 0;
  for (int chipNumber = 1; chipNumber <= pk::kChips; ++chipNumber) {
    WriteAt(s.kit, 4, 3, 15, common::FormatText("Chip %d of 3   Score %-5d", chipNumber, total));
    WriteAt(s.kit, 4, 18, 11, "Drop from which slot?  [1-9] ");
    const int slot = ReadSlot(s);
    // Q pays for the chips already dropped.
    if (slot == 0) return total;

    const pk::Chip chip = Drop(s, slot);
    const int column = pk::SlotColumn(chip.Slot);
    WriteAt(s.kit, column, pk::kFloorRow, 14, "o");
    PlayTune(s, TuneHit);
    ClearCells(s, 4, 18, 60);
    const int value = pk::SlotValue(chip.Slot);
    if (value == pk::kJackpot) {
      PlayTune(s, TuneBigHit);
      // Stubs are counted on the player and saved in this same step, so they can add up over
      // several games and a later Q doesn't lose one.
      s.player.GoldenStubs = CountUp(s.player.GoldenStubs);
      WriteAt(s.kit, 4, 18, 14,
              common::FormatText("JACKPOT!  500!  ...she tears you a GOLDEN STUB.  (%d of 3)",
                                 s.player.GoldenStubs));
      SaveBacklotPlayer(s);
    } else {
      WriteAt(s.kit, 4, 18, 7, common::FormatText("Slot pays %d.", value));
    }
    total += value;
    s.kit.KitDelay(1400);
    // The floor gets its line character back where the chip lay.
    WriteAt(s.kit, column, pk::kFloorRow, 6, Glyph(205));
    ClearCells(s, 4, 18, 70);

    // AwardEgg is called only for a run of 7 or more equal bounces out of the chip's 9.
    bool away = chip.Run >= pk::kEggRun && AwardEgg(s, 4);
    // The shift binds tighter than the &, so page 3 is read from bit 2 of LogPages.
    const bool pageFound = (s.player.LogPages >> (kStubPage - 1) & 1u) != 0;
    // At least three, not exactly three: a player with more stubs but no page still gets it after
    // the next chip, whatever that chip paid.
    if (s.player.GoldenStubs >= kStubsForPage && !pageFound) {
      StubScene(s);
      AwardLogPage(s, kStubPage);
      away = true;
    }
    // The stub scene clears the screen, so the board has to be drawn again before the next chip.
    if (away) DrawScreen(s);
    // The score line counts this chip at once: the coin may ask about the total next.
    WriteAt(s.kit, 4, 3, 15, common::FormatText("Chip %d of 3   Score %-5d", chipNumber, total));
  }
  return total;
}

}  // namespace backlot
