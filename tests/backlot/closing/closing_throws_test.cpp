// Closing Night's throws: their rules, and each throw played with virtual time and seeded draws.
#include "backlot/closing/closing_throws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "backlot/games/darts_rules.h"
#include "tests/backlot/backlot_fixture.h"
#include "tests/backlot/screen_checks.h"

namespace backlot {
namespace {

using namespace closing;

// Checks the three closing throws in two layers. The plain tests feed numbers straight to the
// scoring, pacing and bouncing rules. The fixture tests then play a whole throw: they fix the seed
// or the stat, queue the keys, call the throw, and afterwards read the recorded waits and the
// screen as it stood during a chosen wait. Because time is virtual and the draws are seeded, each
// frame's length and content can be stated exactly. Seeds and keys must be set before the call,
// since it returns only when the throw is over.
TEST(ClosingRules, TheRollHasNoGutterAndNoDrift) {
  // The keys sit on both sides of each step: 39 still pays 10 and 40 pays 20, 95 pays 50 and 96
  // jumps to 100.
  const std::map<int, int> table = {{0, 10},  {4, 10},   {39, 10},  {40, 20}, {59, 20},
                                    {60, 30}, {74, 30},  {75, 40},  {87, 40}, {88, 50},
                                    {95, 50}, {96, 100}, {100, 100}};
  for (const auto& [power, points] : table) EXPECT_EQ(RollPoints(power), points) << power;
}

// The expected values follow 45 plus the first argument, minus the frame divided by 4 in whole
// numbers, never below 24. Frame 83 gives 45 - 20 = 25 and frame 84 gives 45 - 21 = 24. With 10 as
// the first argument the floor comes later: 55 - 30 = 25 at frame 123, 55 - 31 = 24 at frame 124.
TEST(ClosingRules, TheDartsPauseShrinksAMillisecondEveryFourFramesDownTo24) {
  EXPECT_EQ(DartPause(0, 0), 45);
  EXPECT_EQ(DartPause(0, 3), 45);
  EXPECT_EQ(DartPause(0, 4), 44);
  EXPECT_EQ(DartPause(0, 83), 25);
  EXPECT_EQ(DartPause(0, 84), 24);
  EXPECT_EQ(DartPause(0, 399), 24);
  EXPECT_EQ(DartPause(7, 0), 52);
  EXPECT_EQ(DartPause(10, 124), 24);
  EXPECT_EQ(DartPause(10, 123), 25);
}

TEST(ClosingRules, TheDartScoresByItsRowsDistanceFromTwelveAndTheChipByHouseValues) {
  const std::vector<int> darts = {5, 10, 15, 25, 50, 25, 15, 10, 5};
  for (int row = 8; row <= 16; ++row) EXPECT_EQ(DartScore(row), darts[row - 8]) << row;
  const std::vector<int> slots = {0, 10, 25, 50, 100, 50, 25, 10, 0};
  for (int slot = 1; slot <= 9; ++slot) EXPECT_EQ(HouseSlotValue(slot), slots[slot - 1]);
}

// Over many rows: how often each step comes from a slot.
std::map<int, int> Steps(int slot, int luck) {
  // The fixed seed gives the same 8000 draws on each run, so the tolerances below cannot fail now
  // and then.
  common::Random random(11);
  std::map<int, int> count;
  for (int i = 0; i < 8000; ++i) ++count[ChipStep(slot, luck, random)];
  return count;
}

TEST(ClosingRules, AtLuckTenTheChipLeansHalfTheTimeAndSlotFiveAlwaysBouncesAtRandom) {
  // LUCK 10: a lean (+1 from slot 2) half the time, else +1 or -1: 75 % and 25 %.
  std::map<int, int> lucky = Steps(2, 10);
  // Reading a missing key with [] adds it as 0, so a step that never came up compares as zero;
  // this is also why the maps are not const.
  EXPECT_EQ(lucky[0], 0);
  // With 8000 draws the standard deviation of this share is about 0.005, so 0.02 leaves some four
  // deviations of room and still tells 75 % from 50 %.
  EXPECT_NEAR(lucky[1] / 8000.0, 0.75, 0.02);
  EXPECT_NEAR(lucky[-1] / 8000.0, 0.25, 0.02);
  // Slot 8 mirrors slot 2: the lean is towards the middle, so here the favoured step is -1.
  std::map<int, int> right = Steps(8, 10);
  EXPECT_NEAR(right[-1] / 8000.0, 0.75, 0.02);
  // LUCK 0 never leans.
  std::map<int, int> plain = Steps(2, 0);
  EXPECT_NEAR(plain[1] / 8000.0, 0.5, 0.02);
  // Slot 5: always a random bounce, whatever the LUCK, never standing still.
  for (int luck : {0, 10}) {
    std::map<int, int> middle = Steps(5, luck);
    EXPECT_EQ(middle[0], 0);
    EXPECT_NEAR(middle[1] / 8000.0, 0.5, 0.02);
  }
}

class ClosingThrow : public BacklotTest {};

TEST_F(ClosingThrow, TheRollsMeterIsSkeeBallsAndLocksOnSpace) {
  // NERVE 4 makes a frame 30 + 4 = 34 ms, the length used to time the keys and to pick out the
  // frames.
  session.player.Nerve = 4;
  // Frame k (from 1) shows power 4k for 34 ms; the SPACE comes during frame 25 (power 100).
  terminal.KeyAt(clock.NowMs() + 10, "x");
  // 24 * 34 + 17 = 833 ms, the middle of frame 25, which runs from 816 to 850 ms. Half a frame of
  // room on either side keeps the key off a frame boundary.
  terminal.KeyAt(clock.NowMs() + 24 * 34 + 17, " ");
  EXPECT_EQ(ClosingRoll(session), 100);
  std::vector<TWait> frames;
  for (const TWait& w : FrameWaits()) {
    if (w.Ms == 34) frames.push_back(w);
  }
  ASSERT_EQ(frames.size(), 25u) << "NERVE + 30 ms a frame, the x ignored";
  // The third frame has power 12. The bar has 25 cells, columns 27 to 51, worth 4 each, so columns
  // 27 to 29 are filled and column 30 is the first empty one.
  const VirtualScreen s = ScreenDuring(frames[2]);
  EXPECT_EQ(s.Text(20, 10, 7), "POWER [");
  EXPECT_EQ(s.Fg(20, 10), 7);
  EXPECT_EQ(s.Cp437At(27, 10), 219);
  EXPECT_EQ(s.Cp437At(29, 10), 219);
  EXPECT_EQ(s.Cp437At(30, 10), 250);
  EXPECT_EQ(s.Fg(30, 10), 14);
  EXPECT_EQ(s.Cp437At(51, 10), 250);
  EXPECT_EQ(s.Text(52, 10, 1), "]");
  EXPECT_TRUE(Centered(s, 2, 15, TitledText("CLOSING NIGHT - ROUND 1: ONE ROLL")));
  EXPECT_TRUE(Centered(s, 4, 7, "The lane Otto trued with his own hands.  One ball.  SPACE."));
  EXPECT_EQ(s.CursorCol(), 1);
  EXPECT_EQ(s.CursorRow(), 24);
  // The bar stays up beside the result; at power 100 its last cell, column 51, is filled too.
  const VirtualScreen after = ScreenAtPause(1300);
  EXPECT_TRUE(Centered(after, 13, 11, "The roll: 100."));
  EXPECT_EQ(after.Cp437At(51, 10), 219);
}

TEST_F(ClosingThrow, TheDartsPaceAndItsAutoThrowAfter400Frames) {
  // Searches for a seed whose first draw from 8 to 16 is 9. This relies on the throw drawing its
  // starting row before anything else; an extra draw ahead of it would break the test.
  random.Seed(SeedWhere([](common::Random& r) { return r.Between(8, 16) == 9; }));
  // The key is due long after the flight has ended: 400 frames of at most 45 ms take under 18
  // seconds. So the throw has to end by its frame limit.
  terminal.KeyAt(clock.NowMs() + 10'000'000, "x");
  // Row 9 moving down: 400 steps of a 16-row round trip (8..16) end on row 9 + 400 mod 16.
  int row = 9, direction = 1;
  // The expected row comes from running the lane's own stepping rule 400 times, so the test
  // follows that rule at the turns as well.
  for (int i = 0; i < 400; ++i) darts::StepArrow(row, direction, 8, 16);
  EXPECT_EQ(ClosingDart(session), DartScore(row));
  const std::vector<TWait> pauses = FrameWaits();
  ASSERT_EQ(pauses.size(), 401u);
  EXPECT_EQ(pauses[0].Ms, 45);
  EXPECT_EQ(pauses[4].Ms, 44);
  EXPECT_EQ(pauses[83].Ms, 25);
  EXPECT_EQ(pauses[84].Ms, 24);
  EXPECT_EQ(pauses[399].Ms, 24);
  EXPECT_EQ(pauses[400].Ms, 1300) << "thrown by itself after 400 frames";

  // The arrow steps before the first wait: it starts on row 9 and is already on row 10 here. That
  // is why 400 frames match 400 steps above.
  const VirtualScreen s = ScreenDuring(pauses[0]);
  EXPECT_EQ(s.Text(30, 10, 4), "--->");
  EXPECT_EQ(s.Fg(30, 10), 15);
  EXPECT_EQ(s.Text(30, 9, 4), "    ");
  // Each value beside the row it scores, as on the dart lane; no row numbers.
  struct Ring {
    int row;
    const char* text;
    int colour, points;
  };
  for (const Ring& r :
       {Ring{8, "   5  ", 8, 5}, Ring{9, "  10  ", 7, 10}, Ring{10, "  15  ", 11, 15},
        Ring{11, " [25] ", 14, 25}, Ring{12, " (50) ", 12, 50}, Ring{13, " [25] ", 14, 25},
        Ring{14, "  15  ", 11, 15}, Ring{15, "  10  ", 7, 10}, Ring{16, "   5  ", 8, 5}}) {
    EXPECT_EQ(s.Text(56, r.row, 6), r.text) << r.row;
    // Column 59 holds the last digit in each of these labels, so the colour is read from a digit
    // and not from a blank.
    EXPECT_EQ(s.Fg(59, r.row), r.colour) << r.row;
    EXPECT_EQ(DartScore(r.row), r.points) << "the value beside the row is what it scores";
  }
  EXPECT_FALSE(s.Contains("row"));
  EXPECT_TRUE(Centered(s, 2, 15, TitledText("CLOSING NIGHT - ROUND 2: ONE DART")));
  EXPECT_TRUE(Centered(s, 4, 7, "The board Callie chalked a heart on, once, and denied it."));
  EXPECT_TRUE(Centered(s, 5, 7, "One dart.  Aim for the (50).  SPACE."));
  // Turning: a dart that starts on 16 moving down stays on 16 and turns up.
  int edge = 16, way = 1;
  darts::StepArrow(edge, way, 8, 16);
  EXPECT_EQ(edge, 16);
  EXPECT_EQ(way, -1);
}

TEST_F(ClosingThrow, TheChipFallsEightRowsAndScoresItsSlotsHouseValue) {
  // Replays the fall to find a seed that takes the chip from slot 3 to slot 5. The loop must draw
  // just as the throw does, one step for each of rows 7 to 14 with LUCK 0 and the slot held within
  // 1 to 9; any other draw in the throw would send the chip elsewhere.
  const uint64_t seed = SeedWhere([](common::Random& r) {
    int slot = 3;
    for (int row = 7; row <= 14; ++row) slot = std::clamp(slot + ChipStep(slot, 0, r), 1, 9);
    return slot == 5;
  });
  random.Seed(seed);
  Press("q03");  // no Q, no 0: only a slot key drops the chip
  EXPECT_EQ(ClosingChip(session), 100);
  EXPECT_TRUE(terminal.ScriptDone());
  const std::vector<TWait> falls = PausesOf(160);
  ASSERT_EQ(falls.size(), 8u);
  const VirtualScreen first = ScreenDuring(falls[0]);
  EXPECT_EQ(first.Text(30, 7, 1), "o") << "under the digit 3";
  EXPECT_EQ(first.Fg(30, 7), 14);
  EXPECT_EQ(first.Text(22, 6, 33), "1   2   3   4   5   6   7   8   9");
  EXPECT_EQ(first.Cp437At(20, 15), 205);
  EXPECT_EQ(first.Cp437At(57, 15), 205);
  EXPECT_EQ(first.Fg(57, 15), 6);
  EXPECT_EQ(first.Text(22, 16, 13), "0  10  25  50");
  EXPECT_EQ(first.Text(38, 16, 3), "100");
  EXPECT_EQ(first.Fg(38, 16), 14);
  EXPECT_EQ(first.Text(42, 16, 13), "50  25  10  0");
  // Every value stands under its slot's digit.
  const char* const values[] = {"0", "10", "25", "50", "100", "50", "25", "10", "0"};
  for (int slot = 1; slot <= 9; ++slot) {
    const int column = 4 * slot + 18;
    EXPECT_EQ(first.Text(column, 6, 1), std::to_string(slot));
    const std::string v = values[slot - 1];
    // Values under slots 1 to 4 end at the digit's column, the others start there. Slot 2 has
    // column 26, so its "10" starts at 25; slot 5 has column 38, so "100" starts at 38.
    const int start = slot <= 4 ? column - static_cast<int>(v.size()) + 1 : column;
    EXPECT_EQ(first.Text(start, 16, static_cast<int>(v.size())), v) << "slot " << slot;
    EXPECT_EQ(HouseSlotValue(slot), std::stoi(v));
  }
  EXPECT_TRUE(Centered(first, 4, 7, "The Plinko board, house values.  Pick your slot.  [1-9]"));
  EXPECT_TRUE(Centered(first, 2, 15, TitledText("CLOSING NIGHT - ROUND 3: ONE CHIP")));
  const VirtualScreen second = ScreenDuring(falls[1]);
  EXPECT_EQ(second.Text(30, 7, 1), " ") << "each cell blanked as the chip leaves it";
  const VirtualScreen end = ScreenAtPause(1300);
  EXPECT_EQ(end.Text(38, 15, 1), "o") << "over the 100 it scores";
  EXPECT_EQ(end.Text(38, 16, 3), "100");
  EXPECT_TRUE(Centered(end, 18, 11, "The chip: 100."));
}

}  // namespace
}  // namespace backlot
