// The three rounds of Final Night, played with scripted keys in virtual time.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "midway/final/final_night.h"
#include "midway/lot/tunes.h"
#include "tests/midway/finale_fixture.h"

namespace midway {
namespace {

class FinalRoundTest : public FinaleTest {
 protected:
  FinalRoundTest() {
    terminal.HangUpWhenDone(false);
    session.MusicOn = true;
  }
  // Taken before the round begins. Key times are offsets from this moment, so nothing may move the
  // clock between building the fixture and starting the round.
  int64_t start = clock.NowMs();
  FinalNightScript script{terminal, clock.NowMs()};
};

struct RingCase {
  int frame;  // the frame in which SPACE comes; the ring is at 8 + frame going right
  int score;
};

class FinalRingTest : public FinalRoundTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(FinalRingTest, ScoresTheBottleWithinOneColumn) {
  // A frame lasts 40 ms, and the key comes 10 ms into its frame, clear of both edges. Frame 30
  // means 1210 ms after the start, with the ring at column 38.
  terminal.KeyAt(start + 40 * GetParam().frame + 10, " ");
  EXPECT_EQ(FinalRoundRing(session), GetParam().score);
  const testsupport::VirtualScreen screen = Screen();
  if (GetParam().score > 0) {
    const std::string message = "Ringer! " + std::to_string(GetParam().score) + "!";
    EXPECT_EQ(screen.Text(4, 8, static_cast<int>(message.size())), message);
    EXPECT_EQ(screen.Fg(4, 8), 10);
    EXPECT_EQ(screen.Music().back(), TuneHit);
  } else {
    EXPECT_EQ(screen.Text(4, 8, 27), "A miss... the Barker grins.");
    EXPECT_EQ(screen.Fg(4, 8), 8);
    EXPECT_EQ(screen.Music().back(), TuneMiss);
  }
}

// A throw counts one column either side of a bottle, so 37, 38 and 39 all pay 50. Column 31 is out
// of reach of both 25 and 38. The ring turns at column 68 after 60 frames, so frame 90 has it 30
// columns back, at 38.
INSTANTIATE_TEST_SUITE_P(Throws, FinalRingTest,
                         ::testing::Values(RingCase{30, 50},   // column 38
                                           RingCase{29, 50},   // 37
                                           RingCase{31, 50},   // 39
                                           RingCase{23, 0},    // 31: nothing near
                                           RingCase{4, 10},    // 12
                                           RingCase{17, 25},   // 25
                                           RingCase{0, 0},     // 8
                                           RingCase{90, 50}),  // back at 38 after the bounce
                         [](const auto& param) {
                           return "Frame" + std::to_string(param.param.frame);
                         });

TEST_F(FinalRoundTest, RingRoundDrawsTheBoothAndIgnoresEveryKeyButSpace) {
  // The wrong key comes at 210 ms and cuts frame 5 short, so frame 6 starts there. Another 24
  // frames of 40 ms lead to frame 30 at 1170 ms, and SPACE follows 10 ms later.
  terminal.KeyAt(start + 5 * 40 + 10, "q");                 // ends frame 5 early, ring still moving
  terminal.KeyAt(start + 5 * 40 + 10 + 24 * 40 + 10, " ");  // frame 30: column 38
  EXPECT_EQ(FinalRoundRing(session), 50);

  const testsupport::VirtualScreen screen = Screen();
  EXPECT_TRUE(screen.Contains("FINAL NIGHT - ROUND 1: ONE RING")) << screen.Dump();
  EXPECT_EQ(screen.Find("One ring. One throw. Make it count. SPACE!"),
            (testsupport::VirtualScreen::Position{20, 4}));
  EXPECT_EQ(screen.Cp437At(38, 13), 220);
  EXPECT_EQ(screen.Cp437At(38, 15), 219);
  EXPECT_EQ(screen.Fg(38, 14), 15);
  EXPECT_EQ(screen.Text(37, 17, 3), " 50");
  EXPECT_EQ(screen.Text(63, 17, 3), " 10");
  EXPECT_EQ(screen.Cp437At(8, 16), 223);
  EXPECT_EQ(screen.Cp437At(68, 16), 223);
  EXPECT_EQ(screen.Fg(8, 16), 6);
  // Columns 8 to 68 are the ring's whole path, so a trail left anywhere along it would show.
  EXPECT_EQ(screen.Text(8, 10, 61), std::string(61, ' '));  // the ring was erased as it moved
}

TEST_F(FinalRoundTest, ThreeDucksInTheSightsScoreNinety) {
  script.Ducks(39, 39, 39);
  EXPECT_EQ(FinalRoundDucks(session), 90);
  // The script works out by itself when the round should end. If the round's frame times or pauses
  // change, the two clocks part here.
  EXPECT_EQ(clock.NowMs(), script.Now());
  const testsupport::VirtualScreen screen = Screen();
  // The heading is drawn when a duck sets out, so it still shows 60 for the third duck although
  // the round returns 90.
  EXPECT_EQ(screen.Text(4, 6, 30), "Duck 3 of 3   Round score: 60 ");
  EXPECT_EQ(screen.Text(4, 8, 11), "Got it! +30");
  EXPECT_EQ(screen.Fg(4, 8), 10);
  EXPECT_EQ(screen.Text(5, 12, 72), std::string(72, ' '));  // no duck left behind
  EXPECT_EQ(screen.Cp437At(40, 10), 179);
  EXPECT_EQ(screen.Text(40, 11, 1), "+");
  EXPECT_EQ(screen.Fg(40, 11), 12);
  EXPECT_EQ(screen.Cp437At(5, 14), 247);
  EXPECT_EQ(screen.Cp437At(4, 9), 218);
}

TEST_F(FinalRoundTest, SightsReachTwoColumnsEitherSide) {
  // Hits are measured from duck column 39: 37 and 41 are two away and score 30 each, while 42 is
  // three away and scores nothing.
  script.Ducks(37, 41, 42);
  EXPECT_EQ(FinalRoundDucks(session), 60);
  EXPECT_EQ(Screen().Text(4, 8, 20), "Wide! It flies on...");
}

TEST_F(FinalRoundTest, AMissedDuckCannotBeShotAgain) {
  const int frame = FinalNightScript::DuckFrameMs(1);
  // A duck starts at column 6 and moves one column a frame, so it is at 20 after 14 frames, far
  // short of the sights.
  const int64_t miss = start + frame * (20 - 6) + 10;
  terminal.KeyAt(miss, " ");
  // After the 300 ms pause for the miss the duck flies on from column 21 and is at 39 after 18
  // more frames. An unshot duck would score there; this one has had its shot.
  terminal.KeyAt(miss + 300 + frame * (39 - 21) + 10, " ");  // right in the sights
  EXPECT_EQ(FinalRoundDucks(session), 0);
  EXPECT_EQ(Screen().Text(4, 8, 20), "Wide! It flies on...");
}

TEST_F(FinalRoundTest, SpacePressedBeforeADuckAppearsIsDrained) {
  const int64_t hit = start + FinalNightScript::DuckFrameMs(1) * (39 - 6) + 10;
  terminal.KeyAt(hit, " ");
  // Were this key kept, it would be spent on duck 2 at the start of its flight, far from the
  // sights, and the good shot below would no longer count. The score would be 30 instead of 60.
  terminal.KeyAt(hit + 100, " ");  // during the pause after the hit, before duck 2
  terminal.KeyAt(hit + 300 + FinalNightScript::DuckFrameMs(2) * (39 - 6) + 10, " ");
  EXPECT_EQ(FinalRoundDucks(session), 60);
}

TEST_F(FinalRoundTest, UnshotDucksFlyTheirWholeWayFasterEachTime) {
  // No key is scripted, so the round has to end by itself. The time comes to 68 * 200 + 800 =
  // 14400 ms.
  EXPECT_EQ(FinalRoundDucks(session), 0);
  // 68 frames a duck: 62, 54 and 46 ms frames run in 20 ms steps (80, 60, 60), then 800 ms.
  EXPECT_EQ(clock.NowMs() - start, 68 * (80 + 60 + 60) + 800);
}

TEST_F(FinalRoundTest, ASwingAtTheTopRingsTheBell) {
  // The power at a given frame depends on the random generator, so the test first looks for a
  // frame that reaches the bell at 95 or more.
  const int frame = SwingFrameAtLeast(random, 95);
  // Asking for frame + 1 powers covers frames 0 to frame, which makes the last one the power at
  // the swing.
  const int power = SwingPowers(random, frame + 1).back();
  script.SwingAtFrame(frame);
  EXPECT_EQ(FinalRoundSwing(session), power);

  const testsupport::VirtualScreen screen = Screen();
  const std::string message = std::to_string(power) + "! THE BELL!";
  EXPECT_EQ(screen.Text(4, 8, static_cast<int>(message.size())), message);
  EXPECT_EQ(screen.Fg(4, 8), 12);
  EXPECT_EQ(screen.Music().back(), TuneBell);
  // Whole-number division sets the row: power 95 gives 1140 / 100 = 11 and row 6, power 100 gives
  // row 5, and power 0 stays on row 17.
  const int meterRow = 17 - (12 * power) / 100;
  EXPECT_EQ(screen.Cp437At(38, meterRow), 219);
  EXPECT_EQ(screen.Fg(38, meterRow), 12);
  char shown[8];
  std::snprintf(shown, sizeof shown, "%3d", power);
  EXPECT_EQ(screen.Text(44, 11, 3), shown);
  // Below the meter the tower is whole again: its labels keep their letters at column 38.
  const std::map<int, std::string> towerAt38 = {{6, "N"},  {8, "G"},  {10, "R"},
                                                {12, "I"}, {14, "F"}, {16, "N"}};
  // The meter runs over column 38, where the labels have letters too. On row 6 the label " RING
  // IT!" starts at column 35, which puts its N at 38, and erasing the meter must bring that letter
  // back.
  for (int row = meterRow + 1; row <= 17; ++row) {
    const auto it = towerAt38.find(row);
    EXPECT_EQ(screen.Text(38, row, 1), it == towerAt38.end() ? " " : it->second) << row;
  }
}

TEST_F(FinalRoundTest, ASwingBelowTheBellAndKeysOtherThanSpaceIgnored) {
  const std::vector<int> powers = SwingPowers(random, 12);
  terminal.KeyAt(start + 3 * 40 + 10, "Q");  // frame 3 ends early, the meter keeps going
  // Q ends frame 3 at 130 ms, so frame 4 starts there. Six frames of 40 ms lead to frame 10 at 370
  // ms, and the key comes 10 ms into it.
  terminal.KeyAt(start + 3 * 40 + 10 + (10 - 4) * 40 + 10, " ");  // frame 10
  EXPECT_EQ(FinalRoundSwing(session), powers[10]);
  const testsupport::VirtualScreen screen = Screen();
  // Three columns hold two digits and the dot, so this check fits a power from 10 to 99.
  EXPECT_EQ(screen.Text(4, 8, 3), std::to_string(powers[10]) + ".");
  EXPECT_EQ(screen.Fg(4, 8), 14);
  EXPECT_EQ(screen.Music().back(), TuneHit);
  EXPECT_EQ(screen.Fg(38, 17 - (12 * powers[10]) / 100), 14);
}

TEST_F(FinalRoundTest, SwingRoundDrawsTheStrikerTower) {
  script.SwingAtFrame(0);
  EXPECT_EQ(FinalRoundSwing(session), 0);
  const testsupport::VirtualScreen screen = Screen();
  EXPECT_TRUE(screen.Contains("FINAL NIGHT - ROUND 3: ONE SWING"));
  // The centred instructions stand whole on row 3, above the bell label on row 4.
  EXPECT_EQ(screen.Find("The whole midway is watching. SPACE to swing!"),
            (testsupport::VirtualScreen::Position{18, 3}));
  // The instructions cover columns 18 to 62 on row 3. These two checks take the same columns on
  // row 4, apart from the bell label, so text wrapping or landing a row too low would show.
  EXPECT_EQ(screen.Text(18, 4, 18), std::string(18, ' '));
  EXPECT_EQ(screen.Text(44, 4, 19), std::string(19, ' '));
  EXPECT_EQ(screen.Text(37, 4, 6), " BELL ");
  EXPECT_EQ(screen.Cp437At(36, 4), 15);
  EXPECT_EQ(screen.Fg(37, 4), 14);
  EXPECT_EQ(screen.Cp437At(38, 5), 186);
  EXPECT_EQ(screen.Text(30, 6, 4), " 95 ");
  EXPECT_EQ(screen.Cp437At(34, 6), 196);
  EXPECT_EQ(screen.Text(35, 6, 9), " RING IT!");
  EXPECT_EQ(screen.Text(35, 16, 5), " PUNY");
  EXPECT_EQ(screen.Cp437At(34, 18), 220);
  EXPECT_EQ(screen.Cp437At(36, 18), 219);
  EXPECT_EQ(screen.Cp437At(40, 18), 220);
  EXPECT_EQ(screen.Text(4, 8, 2), "0.");
}

}  // namespace
}  // namespace midway
