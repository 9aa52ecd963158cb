// Rapid Darts: sweeps and paces, the rings, and whole games played with a seeded generator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backlot/games/darts_rules.h"
#include "backlot/lot/booth_flow.h"
#include "backlot/lot/booths.h"
#include "common/text_format.h"
#include "tests/backlot/backlot_fixture.h"

namespace backlot {
namespace {

using namespace darts;

// Checks the dart rules directly, then whole games of RapidDarts, mostly through the waits between
// frames and the screens at chosen pauses. The first draw of a dart picks its sweep, so tests that
// need a certain pace search for a seed by that draw alone: 0 gives the steady sweep and 2 the
// rush. Scores are predicted by FirstFrameGame, which must take the same draws in the same order
// as the game. Keys are either waiting from the start, so that darts fly on the first frame, or
// set far ahead on the clock, so that a sweep runs on undisturbed.
TEST(DartsRules, RushReachesItsFastestPaceAfter36FramesAtNerveZero) {
  EXPECT_EQ(SweepPause(Sweep::Rush, 0, 0), 95);
  EXPECT_EQ(SweepPause(Sweep::Rush, 35, 0), 25);
  // Rush loses 2 ms a frame down to a floor of 24: frame 35 gives 95 - 70 = 25, and frame 36 would
  // give 23 but is held at 24.
  EXPECT_EQ(SweepPause(Sweep::Rush, 36, 0), 24);
  EXPECT_EQ(SweepPause(Sweep::Rush, 400, 0), 24);
  // NERVE is added before the floor is applied: 95 - 72 + 5 = 28. Added after it, the result would
  // be 29.
  EXPECT_EQ(SweepPause(Sweep::Rush, 36, 5), 28);
  EXPECT_EQ(SweepPause(Sweep::Steady, 9, 3), 63);
}

// Frames 0 to 4 are quick, 5 to 9 slow, and frame 10 starts the quick five again.
TEST(DartsRules, StutterAlternatesEveryFiveFrames) {
  std::vector<int> pauses;
  for (int f = 0; f < 12; ++f) pauses.push_back(SweepPause(Sweep::Stutter, f, 0));
  EXPECT_EQ(pauses, (std::vector<int>{38, 38, 38, 38, 38, 120, 120, 120, 120, 120, 38, 38}));
}

// The direction flips on the step that reaches an end, row 6 or 18, so the arrow spends one frame
// there and moves back on the next. Points depend on the distance from the bullseye in either
// direction: 0 rows off scores 50, 1 scores 25, 2 scores 15 and 3 scores 10.
TEST(DartsRules, ArrowTurnsAtTheEndsAndPointsFollowTheDistance) {
  int row = 17, direction = 1;
  StepArrow(row, direction);
  EXPECT_EQ(row, 18);
  EXPECT_EQ(direction, -1);
  StepArrow(row, direction);
  EXPECT_EQ(row, 17);
  row = 7, direction = -1;
  StepArrow(row, direction);
  EXPECT_EQ(row, 6);
  EXPECT_EQ(direction, 1);
  EXPECT_EQ(DartPoints(12, 12), 50);
  EXPECT_EQ(DartPoints(13, 12), 25);
  EXPECT_EQ(DartPoints(10, 12), 15);
  EXPECT_EQ(DartPoints(15, 12), 10);
  EXPECT_EQ(DartPoints(18, 8), 5);
}

class RapidDartsGame : public BacklotTest {
 protected:
  int Play() { return RapidDarts(session); }
};

// Every dart thrown at the first frame (a SPACE already waiting): the arrow is one step from
// where it started, so the score follows from the seed's draws alone.
int FirstFrameGame(common::Random& twin) {
  // The first bullseye is fixed and takes no draw. Later ones are drawn after each dart, the last
  // one included.
  int total = 0, bullseye = kFirstBullseye;
  for (int dart = 0; dart < kDarts; ++dart) {
    // This draw picks the sweep. Its value doesn't matter to a dart thrown on the first frame, but
    // skipping it would shift the draws that follow.
    twin.Below(3);
    int row = twin.Between(6, 18), direction = 1;
    StepArrow(row, direction);
    int points = DartPoints(row, bullseye);
    if (points == 5) twin.Below(100);  // LUCK 0 never rescues, but the draw is taken
    total += points;
    bullseye = twin.Between(8, 16);
  }
  return total;
}

TEST_F(RapidDartsGame, FiveDartsPlayedWhole) {
  common::Random twin(kSeed);
  const int expected = FirstFrameGame(twin);
  terminal.Key("     ");
  EXPECT_EQ(Play(), expected);
  EXPECT_TRUE(terminal.ScriptDone());
}

// When the coin asks about the score, the score line above it already counts the fifth dart.
TEST_F(RapidDartsGame, TheScoreLineCountsTheLastDartBeforeTheCoinAsks) {
  // A total of 90 or more is needed here for the coin to make its offer, which the n in the script
  // answers.
  const uint64_t seed = SeedWhere([](common::Random& r) { return FirstFrameGame(r) >= 90; });
  common::Random twin(seed);
  const int total = FirstFrameGame(twin);
  random.Seed(seed);
  terminal.Key("     ");
  Press("nk");  // keep the score; the result
  PlayBooth(session, 2, RapidDarts);
  // The last dart's result: the score line already counts it.
  const VirtualScreen s = ScreenAtPause(950, 4);
  EXPECT_EQ(s.Text(4, 3, 24), common::FormatText("Dart 5 of 5   Score %-4d", total));
  EXPECT_EQ(s.Fg(4, 3), 15);
  // Then the coin asks for that same total.
  EXPECT_TRUE(ScreenAtKey(5).Contains(common::FormatText("DOUBLE OR NOTHING on your %d?", total)));
}

TEST_F(RapidDartsGame, TheFirstBullseyeIsRow12AndTheCrowdCallsTheSweep) {
  random.Seed(SeedWhere([](common::Random& r) { return r.Below(3) == 2; }));
  // The space throws the first dart and the q quits at the second, so the total is the first
  // dart's points alone.
  terminal.Key(" q");
  const int total = Play();
  const VirtualScreen s = ScreenAtPause(950);
  EXPECT_EQ(s.Text(58, 12, 6), " (50) ");
  EXPECT_EQ(s.Fg(59, 12), 12);
  EXPECT_EQ(s.Text(58, 11, 6), " [25] ");
  EXPECT_EQ(s.Fg(59, 11), 14);
  EXPECT_EQ(s.Text(58, 14, 6), "  15  ");
  EXPECT_EQ(s.Text(58, 9, 6), "  10  ");
  EXPECT_EQ(s.Text(58, 18, 6), "   5  ");
  EXPECT_EQ(s.Fg(61, 18), 8);
  EXPECT_EQ(s.Cp437At(56, 5), 201);
  EXPECT_EQ(s.Cp437At(64, 19), 188);
  EXPECT_EQ(s.Cp437At(64, 10), 186);
  EXPECT_EQ(s.Text(6, 16, 19), "CROWD: \"RUSH!\"     ");
  EXPECT_EQ(s.Fg(6, 16), 13);
  EXPECT_EQ(s.Text(4, 3, 24), common::FormatText("Dart 1 of 5   Score %-4d", total))
      << "the dart counted at once";
}

TEST_F(RapidDartsGame, RushSpeedsUpToItsFastestPace) {
  random.Seed(SeedWhere([](common::Random& r) { return r.Below(3) == 2; }));
  // The q is 100 seconds away, while the 36 frames down to the fastest pace take about 2.2
  // seconds, so the first sweep gets there uninterrupted.
  terminal.KeyAt(clock.NowMs() + 100'000, "q");
  Play();
  std::vector<int64_t> pauses;
  for (const TWait& w : FrameWaits()) pauses.push_back(w.Ms);
  ASSERT_GE(pauses.size(), 40u);
  EXPECT_EQ(pauses[0], 95);
  EXPECT_EQ(pauses[35], 25);
  EXPECT_EQ(pauses[36], 24);
  EXPECT_EQ(pauses[39], 24);
}

TEST_F(RapidDartsGame, ADartNobodyThrowsFliesByItselfAfter500Frames) {
  random.Seed(SeedWhere([](common::Random& r) { return r.Below(3) == 0; }));
  // 500 steady frames of 60 ms take 30 seconds, far less than the 10,000 seconds before the q, so
  // no key throws or ends the first dart.
  terminal.KeyAt(clock.NowMs() + 10'000'000, "q");
  EXPECT_GT(Play(), 0);
  const std::vector<TWait> pauses = FrameWaits();
  ASSERT_GT(pauses.size(), 500u);
  for (size_t i = 0; i < 500; ++i) ASSERT_EQ(pauses[i].Ms, 60) << i;
  // Index 500 is the wait right after the 500 frames, and it is already the pause that shows a
  // dart's result.
  EXPECT_EQ(pauses[500].Ms, 950) << "thrown after 500 frames";
}

TEST_F(RapidDartsGame, EachFrameMovesOnlyTheArrow) {
  random.Seed(SeedWhere([](common::Random& r) { return r.Below(3) == 0; }));
  // One second leaves room for about 16 frames of 60 ms, more than the three needed below.
  terminal.KeyAt(clock.NowMs() + 1'000, "q");
  Play();
  std::vector<TWait> frames;
  for (const TWait& w : FrameWaits()) {
    if (w.Ms == 60) frames.push_back(w);
  }
  ASSERT_GE(frames.size(), 3u);
  const std::string_view out = terminal.Output();
  // OutputSize marks how much had been sent when a wait began, so the text between two
  // neighbouring marks is what one frame sent.
  const std::string_view frame =
      out.substr(frames[1].OutputSize, frames[2].OutputSize - frames[1].OutputSize);
  EXPECT_LT(frame.size(), 64u) << "one arrow's cells, not the board";
}

}  // namespace
}  // namespace backlot
