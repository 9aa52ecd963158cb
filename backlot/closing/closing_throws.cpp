// Closing Night's throws: one roll, one dart, one chip.
#include "backlot/closing/closing_throws.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "backlot/games/darts_rules.h"
#include "backlot/games/game_keys.h"
#include "backlot/games/plinko_rules.h"
#include "backlot/games/skee_rules.h"
#include "backlot/lot/screen.h"
#include "common/screen_kit.h"
#include "common/text_format.h"

namespace backlot {

namespace closing {

// Scores as a skee roll with its drift fixed at the centre, so power alone decides. The floor of
// 10 replaces any lower score.
int RollPoints(int power) { return std::max(10, skee::RollScore(power, skee::kDriftCenter)); }

// With NERVE 3 the pause starts at 48 ms, is 38 at frame 40 and reaches the floor of 24 at frame
// 96.
int DartPause(int nerve, int frames) { return std::max(24, nerve + 45 - frames / 4); }

// Rows 8 to 16 lie at most 4 from the bull, so row 14 scores 15 and either end row scores 5.
int DartScore(int row) { return darts::DartPoints(row, kBullRow); }

// Slots count from 1 and the table from 0, so slot 5 reads index 4, the 100. The clamp keeps a
// slot outside the board from reading past the table.
int HouseSlotValue(int slot) {
  static constexpr int kValues[plinko::kSlots] = {0, 10, 25, 50, 100, 50, 25, 10, 0};
  return kValues[std::clamp(slot, 1, plinko::kSlots) - 1];
}

// LUCK 4 gives 5 x 4 = 20, so draws 0 to 19 lean and 20 to 99 flip a coin. In slot 5 the test
// stops before the draw of 100, so only the coin is drawn there.
int ChipStep(int slot, int luck, common::Random& random) {
  if (slot == 5 || random.Below(100) >= 5 * luck) return random.Below(2) == 0 ? -1 : 1;
  return plinko::Lean(slot);
}

}  // namespace closing

namespace {

using common::Repeat;
using common::WriteAt;
using common::WriteCentered;

constexpr int kResultPauseMs = 1300;

void ThrowScreen(TSession& s, const char* title) {
  s.kit.KitClearScreen();
  WriteCentered(s.kit, 2, 15, Titled(title));
}

// Hands the score back after the pause, so a throw can show and return it in one statement. The
// format must hold exactly one integer field.
int ShowThrow(TSession& s, int row, const char* format, int score) {
  WriteCentered(s.kit, row, 11, common::FormatText(format, score));
  s.kit.KitDelay(kResultPauseMs);
  return score;
}

}  // namespace

int ClosingRoll(TSession& s) {
  constexpr int kCells = 25;
  ThrowScreen(s, "CLOSING NIGHT - ROUND 1: ONE ROLL");
  WriteCentered(s.kit, 4, 7, "The lane Otto trued with his own hands.  One ball.  SPACE.");
  WriteAt(s.kit, 20, 10, 7, "POWER [" + Repeat(250, kCells) + "]");
  int power = 0, step = 4;
  while (true) {
    skee::StepPower(power, step);
    // Each of the 25 cells stands for 4 power: 62 fills 15 and leaves 10 dots. The two counts add
    // up to 25, so each frame covers the last bar without clearing it.
    WriteAt(s.kit, 27, 10, 14, Repeat(219, power / 4) + Repeat(250, kCells - power / 4));
    ParkCursor(s);
    // The power is drawn before the wait, so SPACE locks the value on screen. Without SPACE the
    // meter runs on; there is no frame limit as in ClosingDart.
    if (FrameKey(s, FramePause(s, 30), " ") == ' ') break;
  }
  return ShowThrow(s, 13, "The roll: %d.", closing::RollPoints(power));
}

int ClosingDart(TSession& s) {
  constexpr int kColumn = 30;
  ThrowScreen(s, "CLOSING NIGHT - ROUND 2: ONE DART");
  WriteCentered(s.kit, 4, 7, "The board Callie chalked a heart on, once, and denied it.");
  WriteCentered(s.kit, 5, 7, "One dart.  Aim for the (50).  SPACE.");
  // Each value beside the row it scores, as on the dart lane's board.
  for (int row = closing::kDartTop; row <= closing::kDartBottom; ++row) {
    const darts::Ring ring = darts::RingAt(std::abs(row - closing::kBullRow));
    WriteAt(s.kit, 56, row, ring.Colour, ring.Text);
  }
  // The start row is random but the first move is downward. A start on row 16 stays there for one
  // frame and then turns up.
  int row = s.random.Between(closing::kDartTop, closing::kDartBottom);
  int direction = 1;
  for (int frames = 0; frames < closing::kDartAutoFrames; ++frames) {
    // Erase before StepArrow changes row, or the old arrow would stay on the board.
    WriteAt(s.kit, kColumn, row, 0, "    ");
    darts::StepArrow(row, direction, closing::kDartTop, closing::kDartBottom);
    WriteAt(s.kit, kColumn, row, 15, "--->");
    ParkCursor(s);
    if (FrameKey(s, closing::DartPause(s.player.Nerve, frames), " ") == ' ') break;
  }
  return ShowThrow(s, 19, "The dart: %d.", closing::DartScore(row));
}

int ClosingChip(TSession& s) {
  ThrowScreen(s, "CLOSING NIGHT - ROUND 3: ONE CHIP");
  WriteCentered(s.kit, 4, 7, "The Plinko board, house values.  Pick your slot.  [1-9]");
  WriteAt(s.kit, 22, 6, 7, "1   2   3   4   5   6   7   8   9");
  WriteAt(s.kit, 20, plinko::kFloorRow, 6, Repeat(205, 38));
  // The values sit under the slot digits, which start at column 22 and stand four columns apart;
  // the 100 begins at column 38, under slot 5.
  WriteAt(s.kit, 22, 16, 7, "0  10  25  50");
  WriteAt(s.kit, 38, 16, 14, "100");
  WriteAt(s.kit, 42, 16, 7, "50  25  10  0");
  int slot = 0;
  while (slot == 0) {
    const uint8_t key = s.kit.KitReadKey();
    // The extended flag belongs to the key just read, so it is tested after the read; an extended
    // key's code must not pass for a digit.
    if (!s.kit.LastKeyExtended && key >= '1' && key <= '9') slot = key - '0';
  }
  for (int row = plinko::kTopRow + 1; row <= plinko::kBottomRow; ++row) {
    WriteAt(s.kit, plinko::SlotColumn(slot), row, 14, "o");
    ParkCursor(s);
    s.kit.KitDelay(160);
    // Erased while slot still names the column just drawn; the next line may move it.
    WriteAt(s.kit, plinko::SlotColumn(slot), row, 0, " ");
    // The clamp holds the chip at the walls: a step left from slot 1 leaves it in slot 1. The step
    // after the last row decides the slot that is drawn on the floor and scored.
    slot = std::clamp(slot + closing::ChipStep(slot, s.player.Luck, s.random), 1, plinko::kSlots);
  }
  WriteAt(s.kit, plinko::SlotColumn(slot), plinko::kFloorRow, 14, "o");
  return ShowThrow(s, 18, "The chip: %d.", closing::HouseSlotValue(slot));
}

}  // namespace backlot
