// Skee Ball: nine balls, each a power meter and a drift marker, then the roll up the lane.
#include <string>

#include "backlot/games/game_keys.h"
#include "backlot/games/skee_rules.h"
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
using common::Repeat;
using common::WriteAt;
using common::WriteCentered;
namespace sk = skee;

constexpr int kMeterColumn = 11;
constexpr int kPowerRow = 17, kDriftRow = 18;
// A power cell stands for 4, so 25 cells show 0 to 100 in columns 11 to 35, with the "!" just
// after them in column 36. The drift row uses that column as its 26th cell.
constexpr int kPowerCells = 25, kDriftCells = 26;
// Column 23 is reached at drift 12, as the marker is drawn at kMeterColumn + drift.
constexpr int kDriftLine = 23;  // the "|" the marker should be caught on
constexpr int kStartColumn = 39, kStartRow = 16;

struct Cell {
  uint8_t glyph;
  int colour;
};

// What lies under the rolling ball: the board in its colour, else a blank.
Cell Under(int column, int row) {
  const uint8_t c = sk::BoardChar(column, row);
  return c != 0 ? Cell{c, 6} : Cell{' ', 0};
}

void Put(TSession& s, int column, int row, Cell cell) {
  WriteAt(s.kit, column, row, cell.colour, Glyph(cell.glyph));
}

void DrawBoard(TSession& s) {
  for (int row = sk::kBoardTop; row < sk::kBoardTop + 10; ++row) {
    std::string line;
    for (int x = 0; x < sk::kBoardWidth; ++x)
      line += static_cast<char>(sk::BoardChar(sk::kBoardColumn + x, row));
    WriteAt(s.kit, sk::kBoardColumn, row, 6, line);
  }
}

void DrawScreen(TSession& s) {
  BoothHeader(s, "SKEE BALL");
  WriteCentered(s.kit, 4, 7, "Nine balls.  SPACE locks POWER, SPACE drops the DRIFT marker.");
  WriteCentered(s.kit, 19, 7, "Corners want FULL power and a dead-center drift.  [Q] quits.");
  DrawBoard(s);
  WriteAt(s.kit, 4, kPowerRow, 7, "POWER [");
  WriteAt(s.kit, 37, kPowerRow, 7, "]");
  WriteAt(s.kit, 39, kPowerRow, 8, "<- fill to the ");
  WriteAt(s.kit, 54, kPowerRow, 12, "!");
  WriteAt(s.kit, 55, kPowerRow, 8, " for the corners");
  WriteAt(s.kit, 4, kDriftRow, 7, "DRIFT [");
  WriteAt(s.kit, 37, kDriftRow, 7, "]");
  WriteAt(s.kit, 39, kDriftRow, 8, "<- catch it on the ");
  WriteAt(s.kit, 58, kDriftRow, 15, "|");
}

// What the marker leaves behind: the line in its own column, a dot elsewhere, so passing over the
// line doesn't rub it out.
Cell DriftRowCell(int column) { return column == kDriftLine ? Cell{'|', 15} : Cell{250, 8}; }

// The meter row from filled cells shown to filled cells wanted: only the cells that change.
void DrawPower(TSession& s, int shown, int filled) {
  // From 5 shown to 7 wanted, cells 5 and 6 are filled; from 7 back to 5 the same two turn into
  // dots. Equal counts draw nothing.
  for (int i = std::min(shown, filled); i < std::max(shown, filled); ++i) {
    Put(s, kMeterColumn + i, kPowerRow, i < filled ? Cell{219, 14} : Cell{250, 8});
  }
}

enum class Lock { Space, Quit };

// The power meter until SPACE (its value) or Q.
Lock RunPower(TSession& s, int& power) {
  // Zero shown cells matches the dotted row SkeeBall draws before each ball. As DrawPower paints
  // only the changes, a wrong start would leave stale cells.
  int step = 4, shown = 0;
  power = 0;
  while (true) {
    sk::StepPower(power, step);
    DrawPower(s, shown, power / 4);
    shown = power / 4;
    ParkCursor(s);
    const char key = FrameKey(s, FramePause(s, 30), " Q");
    if (key == 'Q') return Lock::Quit;
    if (key == ' ') return Lock::Space;
  }
}

// The drift marker until SPACE, Q, or 400 frames.
Lock RunDrift(TSession& s, int& drift) {
  int step = 1;
  drift = 0;
  int shownAt = 0;  // 0: no marker drawn yet
  for (int frame = 0; frame < sk::kDriftFrames; ++frame) {
    sk::StepDrift(drift, step);
    // The old marker is wiped before the new one is drawn, so there is one marker on the row at a
    // time.
    if (shownAt != 0) Put(s, shownAt, kDriftRow, DriftRowCell(shownAt));
    shownAt = kMeterColumn + drift;
    Put(s, shownAt, kDriftRow, Cell{219, 11});
    ParkCursor(s);
    const char key = FrameKey(s, FramePause(s, 22), " Q");
    if (key == 'Q') return Lock::Quit;
    if (key == ' ') return Lock::Space;
  }
  // Running out of frames locks the drift where the marker stands, as if SPACE had been pressed.
  // The power meter has no such limit.
  return Lock::Space;
}

// Shows a result that is already settled: the score decides how far the ball rolls and how it
// ends, and nothing here changes the points.
void Roll(TSession& s, int score) {
  const int target = sk::TargetRow(score);
  // Only a corner cup picks a side.
  const int side = score == 100 ? (s.random.Below(2) == 0 ? sk::kLeftCup : sk::kRightCup) : 0;
  int column = kStartColumn, row = kStartRow;
  Put(s, column, row, Cell{'*', 15});
  ParkCursor(s);
  s.kit.KitDelay(85);
  while (row > target) {
    Put(s, column, row, Under(column, row));
    --row;
    // Each of these two rows halves the gap to the cup, so a cup 12 columns away would be 6 and
    // then 3 away. The jump into the cup itself comes after the loop.
    if (score == 100 && (row == 7 || row == 6)) column = (column + side) / 2;
    Put(s, column, row, Cell{'*', 15});
    ParkCursor(s);
    s.kit.KitDelay(85);
  }
  // The ball flashes in the cup, then the board is restored there so the next roll starts on a
  // whole board.
  if (score == 100) {
    Put(s, column, row, Under(column, row));
    Put(s, side, row, Cell{'*', 14});
    ParkCursor(s);
    s.kit.KitDelay(420);
    Put(s, side, row, Under(side, row));
  } else if (score > 0) {
    Put(s, column, row, Cell{'*', 14});
    ParkCursor(s);
    s.kit.KitDelay(420);
    Put(s, column, row, Under(column, row));
  } else {
    s.kit.KitDelay(160);
    // A gutter ball rolls back down the lane in a dimmer colour, each cell restored as it leaves,
    // and vanishes on the start row.
    while (row < kStartRow) {
      Put(s, column, row, Under(column, row));
      ++row;
      Put(s, column, row, Cell{'*', 8});
      ParkCursor(s);
      s.kit.KitDelay(70);
    }
    Put(s, column, row, Cell{' ', 0});
  }
}

// Also counts the corner cups for the egg, so it must run exactly once for each ball.
void ShowRoll(TSession& s, int score, int& cups) {
  ClearCells(s, 4, 21, 74);
  if (score == 100) {
    ++cups;
    PlayTune(s, TuneBigHit);
    WriteCentered(s.kit, 21, 14, "THE CORNER CUP!  The crowd that isn't there goes wild!");
  } else if (score == 40 || score == 50) {
    PlayTune(s, TuneHit);
    WriteCentered(s.kit, 21, 10, common::FormatText("Sweet roll - %d!", score));
  } else if (score > 0) {
    PlayTune(s, TuneHit);
    WriteCentered(s.kit, 21, 7, common::FormatText("In the %d.", score));
  } else {
    PlayTune(s, TuneMiss);
    WriteCentered(s.kit, 21, 8, "Gutter.  The lane sighs.");
  }
}

}  // namespace

int SkeeBall(TSession& s) {
  DrawScreen(s);
  int total = 0, cups = 0;
  for (int ball = 1; ball <= sk::kBalls; ++ball) {
    WriteAt(s.kit, 4, 3, 15, common::FormatText("Ball %d of 9   Score %-5d", ball, total));
    WriteAt(s.kit, kMeterColumn, kPowerRow, 8, Repeat(250, kPowerCells));
    WriteAt(s.kit, 36, kPowerRow, 12, "!");
    // The dots cover column 23 too, so the drift line has to be drawn after them.
    WriteAt(s.kit, kMeterColumn, kDriftRow, 8, Repeat(250, kDriftCells));
    WriteAt(s.kit, kDriftLine, kDriftRow, 15, "|");
    int power = 0, drift = 0;
    // Q at either meter gives back the total of the finished balls and passes over the egg below.
    if (RunPower(s, power) == Lock::Quit) return total;
    if (RunDrift(s, drift) == Lock::Quit) return total;
    int score = sk::RollScore(power, drift);
    // The score is changed before Roll, so a saved ball is seen rolling to the 10 and not back
    // down the gutter. TryLuckSave is called only for a ball that scored nothing.
    if (score == 0 && TryLuckSave(s)) {
      score = 10;
      ClearCells(s, 4, 20, 74);
      WriteCentered(s.kit, 20, 10, "Gutter-bound... no - LUCK.  It hops the rail toward the 10.");
    }
    Roll(s, score);
    ShowRoll(s, score, cups);
    total += score;
    // The score line counts this ball at once: after the ninth the coin may ask about it.
    WriteAt(s.kit, 4, 3, 15, common::FormatText("Ball %d of 9   Score %-5d", ball, total));
    // The ninth ball has no next roll to wait for, so a one-second pause takes the place of the
    // key.
    if (ball < sk::kBalls) {
      WriteCentered(s.kit, 22, 8, "- press any key for the next roll -");
      s.kit.KitReadKey();
      ClearCells(s, 4, 22, 74);
    } else {
      s.kit.KitDelay(1000);
    }
    ClearCells(s, 4, 21, 74);
  }
  // Two corner cups in one game earn the egg, and it is given only once all nine balls are rolled.
  if (cups >= 2) AwardEgg(s, 3);
  return total;
}

}  // namespace backlot
