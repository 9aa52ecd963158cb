/*
 * Works out a Skee Ball roll and the picture of its board. The two steppers bounce the meter
 * values between their ends, RollScore turns the locked values into points, and TargetRow turns
 * points into a screen row. No state lives here: the caller owns each value with its step and must
 * pass the same pair back on each frame.
 */
#include "backlot/games/skee_rules.h"

#include <cstdlib>
#include <string_view>

namespace backlot::skee {

namespace {

// The thirty characters between the walls of board rows 1..8 (screen rows 6..13); a backquote
// and an apostrophe close the lane at the bottom.
constexpr std::string_view kInside[8] = {
    " [100]                [100]   ", "      .----------------.      ",
    "      |      (50)      |      ", "      |     ( 40 )     |      ",
    "      |    (  30  )    |      ", "      |   (   20   )   |      ",
    "      |  (    10    )  |      ", "      `----------------'      ",
};

constexpr bool AllThirty() {
  for (std::string_view row : kInside) {
    if (row.size() != 30) return false;
  }
  return true;
}
static_assert(AllThirty(), "every board row holds thirty characters between its walls");

}  // namespace

void StepPower(int& power, int& step) {
  power += step;
  if (power >= 100) {
    power = 100;
    step = -4;
  } else if (power <= 0) {
    power = 0;
    step = 4;
  }
}

void StepDrift(int& drift, int& step) {
  drift += step;
  // There is no clamp: with steps of one, a drift that starts within 0..24 turns exactly at the
  // ends.
  if (drift >= 24) step = -1;
  if (drift <= 0) step = 1;
}

int RollScore(int power, int drift) {
  int score = power < 20   ? 0
              : power < 40 ? 10
              : power < 60 ? 20
              : power < 75 ? 30
              : power < 88 ? 40
              : power < 96 ? 50
                           : 100;
  // Only one penalty applies. Power 97 at drift 14 is 2 off, so 100 becomes 50, and it is not
  // halved again further out; power 50 at drift 20 is 8 off, so 20 becomes 10.
  const int off = std::abs(drift - kDriftCenter);
  if (score == 100 && off > 1)
    score = 50;
  else if (score >= 1 && score <= 99 && off > 7)
    score /= 2;
  return score;
}

int TargetRow(int score) {
  switch (score) {
    case 10:
      return 12;
    case 20:
      return 11;
    case 30:
      return 10;
    case 50:
      return 8;
    case 100:
      return 6;
    // 40 has no case of its own and lands here.
    default:
      return 9;
  }
}

uint8_t BoardChar(int column, int row) {
  const int x = column - kBoardColumn, y = row - kBoardTop;
  if (x < 0 || x >= kBoardWidth || y < 0 || y > 9) return 0;
  const bool left = x == 0, right = x == kBoardWidth - 1;
  if (y == 0) return left ? 201 : right ? 187 : 205;
  if (y == 9) return left ? 200 : right ? 188 : 205;
  if (left || right) return 186;
  // The tests above leave x in 1..30 and y in 1..8, so both indexes fit: column 30, row 6 reads
  // kInside[0][5], the closing bracket of [100].
  return static_cast<uint8_t>(kInside[y - 1][static_cast<size_t>(x - 1)]);
}

}  // namespace backlot::skee
