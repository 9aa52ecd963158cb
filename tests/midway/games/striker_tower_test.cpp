/*
 * Checks the strength-test tower and its power meter against fixed tables. The screen tests draw
 * the tower through the fixture's session, then read characters, CP437 codes and colours back from
 * a virtual screen; the meter tests call the row, colour and step functions directly and need no
 * session. The two halves meet in column 38, where the meter's block passes over cells the tower
 * has drawn.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "common/screen_kit.h"
#include "midway/games/high_striker.h"
#include "tests/midway/midway_fixture.h"

namespace midway {
namespace {

using StrikerTower = MidwayTest;

TEST_F(StrikerTower, DrawnAsTheTable) {
  DrawStrikerTower(session);
  const testsupport::VirtualScreen screen = Screen();
  const struct {
    int column;
    int row;
    int colour;
    const char* text;  // after the mark, where there is one
  } labels[] = {
      {30, 6, 7, "RING IT!"},  {30, 8, 7, "MIGHTY"},      {30, 10, 7, "STRONG"},
      {30, 12, 7, "FAIRGOER"}, {30, 14, 7, "SOFT SERVE"}, {30, 16, 7, "PUNY"},
  };
  // Paired with labels by index, so both lists must keep the same order and length. A mark fills
  // columns 30 to 33, the tick stands at 34 and the text starts at 36.
  const char* marks[] = {" 95 ", " 85 ", " 70 ", " 50 ", " 30 ", " 10 "};
  for (size_t i = 0; i < std::size(labels); ++i) {
    const auto& l = labels[i];
    EXPECT_EQ(screen.Text(l.column, l.row, 4), marks[i]) << l.row;
    EXPECT_EQ(screen.Cp437At(l.column + 4, l.row), 196) << l.row;
    EXPECT_EQ(screen.Text(l.column + 6, l.row, static_cast<int>(std::strlen(l.text))), l.text);
    EXPECT_EQ(screen.Fg(l.column + 6, l.row), l.colour) << l.row;
  }
  EXPECT_EQ(screen.Cp437At(36, 4), 15);
  EXPECT_EQ(screen.Text(37, 4, 6), " BELL ");
  EXPECT_EQ(screen.Cp437At(43, 4), 15);
  EXPECT_EQ(screen.Fg(38, 4), 14);
  EXPECT_EQ(screen.Cp437At(38, 5), 186);
  EXPECT_EQ(screen.Fg(38, 5), 8);
  const int base[] = {220, 220, 219, 219, 219, 220, 220};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(screen.Cp437At(34 + i, 18), base[i]) << i;
    EXPECT_EQ(screen.Fg(34 + i, 18), 6) << i;
  }
}

// The meter's block passes every row of column 38 from the bell post (row 5, where it tops
// out) down to 17; each row it leaves looks as the tower drew it, the post included.
TEST_F(StrikerTower, TheMeterGivesBackThePostAndTheLabels) {
  DrawStrikerTower(session);
  const testsupport::VirtualScreen drawn = Screen();
  for (int row = 5; row <= 17; ++row) {
    // Covers the cell first; without this write a restore that did nothing would pass as well.
    common::WriteAt(kit, 38, row, 12, common::Glyph(219));
    RestoreTowerCell(session, row);
  }
  const testsupport::VirtualScreen after = Screen();
  for (int row = 4; row <= 18; ++row) {
    EXPECT_EQ(after.Cp437At(38, row), drawn.Cp437At(38, row)) << "row " << row;
    // A blank shows no foreground, so its colour may differ after the restore.
    if (drawn.Cp437At(38, row) != ' ') {
      EXPECT_EQ(after.Fg(38, row), drawn.Fg(38, row)) << "row " << row;
    }
  }
  EXPECT_EQ(after.Cp437At(38, 5), 186);
}

TEST(StrikerMeter, RowFollowsThePower) {
  const struct {
    int power;
    int row;
  } cases[] = {{0, 17}, {8, 17}, {9, 16}, {50, 11}, {91, 7}, {92, 6}, {95, 6}, {100, 5}};
  // The rows fit 17 - power * 12 / 100 in whole numbers: 8 gives 96 / 100 = 0 and stays on 17, 9
  // gives 108 / 100 = 1 and moves up to 16.
  for (const auto& c : cases) EXPECT_EQ(MeterRow(c.power), c.row) << c.power;
}

TEST(StrikerMeter, ColoursAtTheBoothAndOnFinalNight) {
  const struct {
    int power;
    int booth;
    int finalNight;
  } cases[] = {{0, 10, 14}, {69, 10, 14}, {70, 14, 14}, {94, 14, 14}, {95, 12, 12}, {100, 12, 12}};
  for (const auto& c : cases) {
    EXPECT_EQ(MeterColour(c.power, kBoothSwing), c.booth) << c.power;
    EXPECT_EQ(MeterColour(c.power, kFinalNightSwing), c.finalNight) << c.power;
  }
}

TEST(StrikerMeter, StepsBounceAtTheEnds) {
  const struct {
    int power, direction, step;
    // A step past an end is cut off there, not reflected: 97 + 6 stops at 100 and turns round.
    // Landing exactly on an end turns too, but starting from one does not, as 0 + 2 shows.
    int powerAfter, directionAfter;
  } cases[] = {
      {50, 1, 3, 53, 1},    {96, 1, 4, 100, -1}, {98, 1, 2, 100, -1}, {97, 1, 6, 100, -1},
      {100, -1, 2, 98, -1}, {4, -1, 4, 0, 1},    {3, -1, 6, 0, 1},    {0, 1, 2, 2, 1},
  };
  for (const auto& c : cases) {
    int power = c.power, direction = c.direction;
    StepMeter(power, direction, c.step);
    EXPECT_EQ(power, c.powerAfter) << c.power << "+" << c.step;
    EXPECT_EQ(direction, c.directionAfter) << c.power << "+" << c.step;
  }
}

}  // namespace
}  // namespace midway
