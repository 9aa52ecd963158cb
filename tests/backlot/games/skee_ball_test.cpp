// Skee Ball: the power and drift rules, and whole games played with scripted keys.
#include <gtest/gtest.h>

#include <string>

#include "backlot/games/skee_rules.h"
#include "backlot/lot/booth_flow.h"
#include "backlot/lot/booths.h"
#include "backlot/lot/tunes.h"
#include "tests/backlot/backlot_fixture.h"

namespace backlot {
namespace {

using namespace skee;

struct ScoreCase {
  int power, drift, score;
};
class SkeeRollScore : public ::testing::TestWithParam<ScoreCase> {};
TEST_P(SkeeRollScore, FromPowerAndDrift) {
  const ScoreCase c = GetParam();
  EXPECT_EQ(RollScore(c.power, c.drift), c.score) << "power " << c.power << " drift " << c.drift;
}
INSTANTIATE_TEST_SUITE_P(
    Table, SkeeRollScore,
    ::testing::Values(ScoreCase{96, 12, 100}, ScoreCase{96, 11, 100}, ScoreCase{96, 13, 100},
                      ScoreCase{96, 10, 50}, ScoreCase{100, 14, 50}, ScoreCase{50, 3, 10},
                      ScoreCase{19, 12, 0}, ScoreCase{20, 12, 10}, ScoreCase{39, 19, 10},
                      ScoreCase{40, 19, 20}, ScoreCase{60, 12, 30}, ScoreCase{74, 5, 30},
                      ScoreCase{74, 4, 15}, ScoreCase{75, 12, 40}, ScoreCase{88, 12, 50},
                      ScoreCase{95, 24, 25}, ScoreCase{0, 12, 0}, ScoreCase{88, 0, 25}));

TEST(SkeeRules, MetersBounceAtTheirEnds) {
  int p = 96, step = 4;
  StepPower(p, step);
  EXPECT_EQ(p, 100);
  StepPower(p, step);
  EXPECT_EQ(p, 96);
  int d = 23, dstep = 1;
  StepDrift(d, dstep);
  EXPECT_EQ(d, 24);
  StepDrift(d, dstep);
  EXPECT_EQ(d, 23);
  EXPECT_EQ(TargetRow(10), 12);
  EXPECT_EQ(TargetRow(100), 6);
  EXPECT_EQ(TargetRow(40), 9);
  EXPECT_EQ(TargetRow(0), 9);
}

class SkeeBallGame : public BacklotTest {
 protected:
  // Keys for one ball: a SPACE halfway through the power meter's nth frame locks it there (4n),
  // likewise the drift (n up to 24); then the key for the next roll. A meter starts as soon as
  // the key before it is read, and each of its frames lasts its pause plus NERVE.
  void Ball(int powerFrame, int driftFrame, bool last = false) {
    const int power = 30 + session.player.Nerve, drift = 22 + session.player.Nerve;
    terminal.KeyAfter((powerFrame - 1) * power + power / 2, " ");
    terminal.KeyAfter((driftFrame - 1) * drift + drift / 2, " ");
    if (!last) terminal.KeyAfter(kKeyGapMs, "n");
  }
  int FramesOf(int64_t ms) const {
    int n = 0;
    for (const TWait& w : FrameWaits()) n += w.Ms == ms ? 1 : 0;
    return n;
  }
  int Play() { return SkeeBall(session); }
};

TEST_F(SkeeBallGame, NineBallsPlayedWholeWithTwoCornerCupsFindEggThree) {
  Ball(24, 12), Ball(25, 11);                              // 100, 100
  Ball(22, 12), Ball(19, 12), Ball(15, 12), Ball(12, 12);  // 50, 40, 30, 20
  Ball(13, 3), Ball(5, 12), Ball(1, 1, true);              // 10, 10, gutter
  Press("e");                                              // the egg screen
  EXPECT_EQ(Play(), 100 + 100 + 50 + 40 + 30 + 20 + 10 + 10 + 0);
  EXPECT_EQ(session.player.EggFound[2], 1);
  EXPECT_EQ(StoredPlayer().EggFound[2], 1);
  EXPECT_TRUE(terminal.ScriptDone());
  // The two corner cups are in the score above; the gutter's line reached the caller once.
  EXPECT_EQ(TimesShown("Gutter.  The lane sighs."), 1);
  const VirtualScreen egg = Screen();  // the egg screen ends the game
  EXPECT_EQ(egg.Text(30, 11, 22), "THE IMPOSSIBLE CORNERS");
  EXPECT_EQ(egg.Cp437At(28, 11), 233);
  EXPECT_EQ(egg.Fg(28, 11), 12);
  EXPECT_EQ(egg.Cp437At(27, 23), 233) << "on the shelf";
}

// Two corner cups on a winning night: the egg's screen takes its key, and only then does the
// coin come, on a screen of its own; the egg's box is never under it.
TEST_F(SkeeBallGame, AnEggAfterTheLastBallIsDoneBeforeTheOffer) {
  Ball(24, 12), Ball(25, 11);                              // 100, 100
  Ball(22, 12), Ball(19, 12), Ball(15, 12), Ball(12, 12);  // 50, 40, 30, 20
  Ball(13, 3), Ball(5, 12), Ball(1, 1, true);              // 10, 10, gutter
  // Well after the last ball: the egg screen, the offer, the result.
  terminal.KeyAfter(120'000, "e");
  terminal.KeyAfter(10'000, "n");
  terminal.KeyAfter(10'000, "k");
  BoothResult(session, 1, Play());
  EXPECT_TRUE(terminal.ScriptDone());
  // The egg's screen is finished (its prompt out, so its key is read) before the offer shows.
  VirtualScreen seen;
  std::size_t fed = 0;
  int eggPrompted = -1, offered = -1;
  for (std::size_t i = 0; i < terminal.flushes.size() && offered < 0; ++i) {
    seen.Feed(std::string_view(terminal.Output()).substr(fed, terminal.flushes[i] - fed));
    fed = terminal.flushes[i];
    if (eggPrompted < 0 && seen.Contains("* EASTER EGG FOUND! *") &&
        seen.Contains("- press any key -")) {
      eggPrompted = static_cast<int>(i);
    }
    if (seen.Contains("DOUBLE OR NOTHING")) offered = static_cast<int>(i);
  }
  ASSERT_GE(eggPrompted, 0);
  EXPECT_LT(eggPrompted, offered);
  const VirtualScreen offer = FirstScreenShowing("DOUBLE OR NOTHING on your");
  EXPECT_EQ(offer.Text(4, 21, 50), "DOUBLE OR NOTHING on your 360?  [Y] flip  [N] keep");
  EXPECT_EQ(offer.Find("SKEE BALL")->row, 1);
  EXPECT_FALSE(offer.Contains("EASTER EGG FOUND!"));
  for (int row = 3; row <= 19; ++row)
    EXPECT_EQ(offer.Text(1, row, 80), std::string(80, ' ')) << row;
  EXPECT_EQ(StoredPlayer().Best[0], 360);
}

TEST_F(SkeeBallGame, TheScreenAsTheFirstBallWaitsForTheNextRoll) {
  Ball(24, 12, true);
  Press("nq");
  Play();
  const VirtualScreen s = ScreenAtKey(2);
  EXPECT_EQ(s.Text(4, 3, 25), "Ball 1 of 9   Score 100  ") << "the ball counted at once";
  EXPECT_EQ(s.Fg(4, 3), 15);
  // The board, cell by cell at its corners and cups.
  EXPECT_EQ(s.Cp437At(24, 5), 201);
  EXPECT_EQ(s.Cp437At(55, 5), 187);
  EXPECT_EQ(s.Cp437At(24, 14), 200);
  EXPECT_EQ(s.Cp437At(55, 10), 186);
  EXPECT_EQ(s.Text(26, 6, 5), "[100]");
  EXPECT_EQ(s.Text(47, 6, 5), "[100]");
  EXPECT_EQ(s.Text(31, 8, 18), "|      (50)      |");
  EXPECT_EQ(s.Text(31, 13, 18), "`----------------'");
  EXPECT_EQ(s.Fg(40, 8), 6);
  // The meters where they locked: 24 cells of power, the marker at 11 + 12.
  EXPECT_EQ(s.Text(4, 17, 7), "POWER [");
  for (int c = 11; c < 35; ++c) EXPECT_EQ(s.Cp437At(c, 17), 219) << c;
  EXPECT_EQ(s.Fg(11, 17), 14);
  EXPECT_EQ(s.Cp437At(35, 17), 250);
  EXPECT_EQ(s.Char(36, 17), U'!');
  EXPECT_EQ(s.Fg(36, 17), 12);
  EXPECT_EQ(s.Cp437At(23, 18), 219);
  EXPECT_EQ(s.Fg(23, 18), 11);
  EXPECT_EQ(s.Cp437At(22, 18), 250);
  EXPECT_EQ(s.Text(58, 18, 1), "|");
  EXPECT_EQ(s.Text(14, 21, 54), "THE CORNER CUP!  The crowd that isn't there goes wild!");
  EXPECT_EQ(s.Fg(14, 21), 14);
  EXPECT_EQ(s.Text(23, 22, 35), "- press any key for the next roll -");
  // The ball has left the lane: the cup and the start are as before.
  EXPECT_EQ(s.Text(26, 6, 5), "[100]");
  EXPECT_EQ(s.Char(39, 16), U' ');
  EXPECT_EQ(s.CursorRow(), 22);
  EXPECT_EQ(Music().front(), TuneBigHit);
}

TEST_F(SkeeBallGame, TheDriftMarkerLocksItselfAfter400Frames) {
  terminal.Key(" ");
  terminal.KeyAt(clock.NowMs() + 60'000, "nq");
  EXPECT_EQ(Play(), 0);
  EXPECT_EQ(FramesOf(22), 400);
  // 400 frames: 1..24 and back down, every 48; the 400th stands at 16, off 4.
  EXPECT_EQ(ScreenAtKey(1).Cp437At(11 + 16, 18), 219);
}

TEST_F(SkeeBallGame, NerveSlowsEveryFrame) {
  session.player.Nerve = 7;
  Ball(3, 2);
  terminal.KeyAfter(5, "q");  // in the next ball's first power frame
  Play();
  EXPECT_EQ(FramesOf(37), 3 + 1) << "three power frames, and the one the next ball quit in";
  EXPECT_EQ(FramesOf(29), 2);
}

TEST_F(SkeeBallGame, AGutterIsRescuedOnceANightByLuck) {
  session.player.Luck = 10;
  random.Seed(SeedWhere([](common::Random& r) { return r.Below(100) < 40; }));
  Ball(1, 1, true);
  Press("n");
  Ball(1, 1);
  Press("q");
  EXPECT_EQ(Play(), 10);
  EXPECT_EQ(Count(terminal.Output(), "It hops the rail toward the 10."), 1);
  EXPECT_TRUE(session.player.Has(kLuckSaveUsed));
  EXPECT_TRUE(StoredPlayer().Has(kLuckSaveUsed));
  const VirtualScreen s = ScreenAtKey(2);
  EXPECT_EQ(s.Text(11, 20, 59), "Gutter-bound... no - LUCK.  It hops the rail toward the 10.");
  EXPECT_EQ(s.Fg(11, 20), 10);
}

TEST_F(SkeeBallGame, QuitReturnsTheBallsRolledSoFar) {
  Ball(19, 12);
  Press("xxxxxq");
  EXPECT_EQ(Play(), 40);
}

}  // namespace
}  // namespace backlot
