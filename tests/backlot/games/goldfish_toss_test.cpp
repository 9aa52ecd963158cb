// The Goldfish Bowl Toss: the meters, rims and bowls, and whole games with a seeded generator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backlot/games/goldfish_rules.h"
#include "backlot/lot/booth_flow.h"
#include "backlot/lot/booths.h"
#include "backlot/lot/tunes.h"
#include "tests/backlot/backlot_fixture.h"

namespace backlot {
namespace {

using namespace goldfish;

TEST(GoldfishRules, BowlsMetersAndArcs) {
  EXPECT_EQ(Bowl(1).Column, 14);
  EXPECT_EQ(Bowl(5).Column, 64);
  EXPECT_EQ(Bowl(5).Points, 75);
  const int aims[][2] = {{0, 1},  {20, 1}, {21, 2}, {41, 2}, {42, 3},
                         {62, 3}, {63, 4}, {83, 4}, {84, 5}, {100, 5}};
  for (auto [power, bowl] : aims) EXPECT_EQ(AimedBowl(power), bowl) << power;
  // Arc 57 +- (13 + LUCK) never bounces.
  EXPECT_TRUE(ArcMayBounce(43, 0));
  EXPECT_FALSE(ArcMayBounce(44, 0));
  EXPECT_FALSE(ArcMayBounce(70, 0));
  EXPECT_TRUE(ArcMayBounce(71, 0));
  EXPECT_FALSE(ArcMayBounce(34, 10));
  EXPECT_TRUE(ArcMayBounce(33, 10));
  EXPECT_FALSE(ArcMayBounce(80, 10));
  EXPECT_TRUE(ArcMayBounce(81, 10));
  // More than 26 off may skip away.
  EXPECT_TRUE(ArcMayBeLost(30));
  EXPECT_FALSE(ArcMayBeLost(31));
  EXPECT_FALSE(ArcMayBeLost(83));
  EXPECT_TRUE(ArcMayBeLost(84));
  EXPECT_EQ(LostChance(0), 50);
  EXPECT_EQ(LostChance(10), 30);
  EXPECT_EQ(FishChance(0), 8);
  EXPECT_EQ(Rebound(5, 1), 5);
  EXPECT_EQ(Rebound(1, -1), 1);
  EXPECT_EQ(Rebound(5, -1), 4);
  int value = 95, step = 5;
  StepMeter(value, step);
  EXPECT_EQ(value, 100);
  StepMeter(value, step);
  EXPECT_EQ(value, 95);
}

class GoldfishGame : public BacklotTest {
 protected:
  // Keys for one ball: a SPACE halfway through a meter's nth frame locks it there (5n up to 100,
  // then back down). The arc starts startsAfter ms after the key before (the previous ball's
  // pauses), the power as soon as the arc locks; a frame lasts 26 ms plus NERVE.
  void Ball(int arcFrame, int powerFrame, int64_t startsAfter = 0) {
    const int frame = 26 + session.player.Nerve;
    terminal.KeyAfter(startsAfter + (arcFrame - 1) * frame + frame / 2, " ");
    terminal.KeyAfter((powerFrame - 1) * frame + frame / 2, " ");
  }
  std::vector<TWait> FramesOf(int64_t ms) const {
    std::vector<TWait> found;
    for (const TWait& w : FrameWaits()) {
      if (w.Ms == ms) found.push_back(w);
    }
    return found;
  }
  int Play() { return GoldfishToss(session); }
};

TEST_F(GoldfishGame, ArcsNearFiftySevenNeverBounceAndFiveBallsPlayWhole) {
  session.player.Give(kBubbles);  // the goldfish is gone already
  // Arc 45 and 70 are 12 and 13 off: no rim, nothing lost, nothing drawn.
  Ball(9, 4), Ball(14, 5, 900), Ball(9, 10, 900), Ball(14, 14, 900), Ball(9, 20, 900);
  EXPECT_EQ(Play(), 10 + 20 + 30 + 40 + 75);
  EXPECT_TRUE(terminal.ScriptDone());
  EXPECT_TRUE(PausesOf(650).empty()) << "no rim";
  EXPECT_EQ(PausesOf(900).size(), 5u);
  EXPECT_EQ(FramesOf(26).size(), 9u + 4 + 14 + 5 + 9 + 10 + 14 + 14 + 9 + 20);
  EXPECT_EQ(TimesShown("SPLASH - bowl 5, 75 points!"), 1);

  // The last ball as it splashes, cell by cell.
  const VirtualScreen s = ScreenAtPause(900, 4);
  EXPECT_EQ(s.Text(30, 1, 22), "\u263C GOLDFISH BOWL TOSS \u263C");
  EXPECT_EQ(s.Fg(30, 1), 14);
  EXPECT_EQ(s.Text(3, 2, 23), "tickets left tonight: 8");
  EXPECT_EQ(s.Text(48, 2, 6), "CHARM ");
  EXPECT_EQ(s.Text(4, 3, 24), "Ball 5 of 5   Score 100 ");
  EXPECT_EQ(s.Fg(4, 3), 15);
  EXPECT_EQ(s.Text(9, 4, 63), "Five balls.  SPACE locks ARC, SPACE locks POWER.  Balls bounce.");
  EXPECT_EQ(s.Fg(9, 4), 7);
  EXPECT_EQ(s.Text(11, 19, 60), "The gold bowl is far, and sometimes... occupied.  [Q] quits.");
  for (int b = 1; b <= 5; ++b) {
    EXPECT_EQ(s.Text(Bowl(b).Column, 13, 5), "\\___/") << b;
    EXPECT_EQ(s.Fg(Bowl(b).Column, 13), b == 5 ? 14 : 11) << b;
    EXPECT_EQ(s.Fg(Bowl(b).Column + 1, 14), 7);
  }
  EXPECT_EQ(s.Text(14, 14, 4), " 10 ");
  EXPECT_EQ(s.Text(64, 14, 4), " 75 ");
  EXPECT_EQ(s.Text(64, 12, 4), "GOLD");
  EXPECT_EQ(s.Fg(64, 12), 14);
  EXPECT_EQ(s.Cp437At(5, 15), 0x20);
  EXPECT_EQ(s.Cp437At(6, 15), 247);
  EXPECT_EQ(s.Cp437At(73, 15), 247);
  EXPECT_EQ(s.Fg(6, 15), 3);
  EXPECT_EQ(s.Cp437At(74, 15), 0x20);
  // ARC locked at 45 (9 cells), POWER at 100 (20 cells).
  EXPECT_EQ(s.Text(4, 17, 7), "ARC   [");
  EXPECT_EQ(s.Cp437At(11, 17), 219);
  EXPECT_EQ(s.Cp437At(19, 17), 219);
  EXPECT_EQ(s.Fg(19, 17), 13);
  EXPECT_EQ(s.Cp437At(20, 17), 250);
  EXPECT_EQ(s.Char(31, 17), U']');
  EXPECT_EQ(s.Cp437At(30, 18), 219);
  EXPECT_EQ(s.Fg(30, 18), 14);
  EXPECT_EQ(s.Text(4, 20, 27), "SPLASH - bowl 5, 75 points!");
  EXPECT_EQ(s.Fg(4, 20), 10);
  EXPECT_EQ(Music().back(), TuneSplash);
}

// The draws of one bad arc's rims: bounces and where they send the ball.
struct Rims {
  int bounces = 0;
  int bowl;
};
Rims Bounce(common::Random& r, int bowl) {
  Rims rims{0, bowl};
  while (rims.bounces < kMaxBounces && r.Below(100) < kBounceChance) {
    ++rims.bounces;
    rims.bowl = Rebound(rims.bowl, r.Below(2) == 0 ? -1 : 1);
  }
  return rims;
}

TEST_F(GoldfishGame, TwoRimsFindEggFiveAndTheBallAlwaysLands) {
  session.player.Give(kBubblesBlessing);
  const uint64_t seed = SeedWhere([](common::Random& r) { return Bounce(r, 3).bounces == 2; });
  common::Random twin(seed);
  const int bowl = Bounce(twin, 3).bowl;
  random.Seed(seed);
  Ball(20, 10);       // arc 100: 43 off
  Press("e");         // the egg screen
  terminal.Key("q");  // waiting when the next ball's arc starts
  EXPECT_EQ(Play(), Bowl(bowl).Points);
  EXPECT_EQ(session.player.EggFound[4], 1);
  EXPECT_EQ(StoredPlayer().EggFound[4], 1);
  EXPECT_EQ(TimesShown("rim... it bounces! (bowl 3)"), 1);
  EXPECT_EQ(PausesOf(650).size(), 2u);
  EXPECT_TRUE(PausesOf(1000).empty()) << "a ball that bounced is never lost";
  const VirtualScreen egg = ScreenAtKey(2);
  EXPECT_TRUE(egg.Contains("THE TRICK SHOT"));
  // After the egg the toss is drawn again, under the splash's pause.
  const VirtualScreen back = ScreenAtPause(900);
  EXPECT_TRUE(back.Contains("Five balls.  SPACE locks ARC")) << back.Dump();
  EXPECT_EQ(back.Text(64, 12, 4), "GOLD");
}

TEST_F(GoldfishGame, ABounceMovesTheBallOffTheGoldBowlOrOntoIt) {
  session.player.Give(kBubbles);
  // Ball 1 aims at the gold bowl and bounces left once; ball 2 aims at bowl 4 and bounces right.
  const uint64_t seed = SeedWhere([](common::Random& r) {
    const bool off =
        r.Below(100) < kBounceChance && r.Below(2) == 0 && r.Below(100) >= kBounceChance;
    return off && r.Below(100) < kBounceChance && r.Below(2) == 1 && r.Below(100) >= kBounceChance;
  });
  random.Seed(seed);
  Ball(1, 20), Ball(1, 14, 650 + 900);  // arc 5, power 100 and 70; a rim, a splash
  Press("q");
  EXPECT_EQ(Play(), 40 + 75);
  EXPECT_EQ(TimesShown("rim... it bounces! (bowl 5)"), 1);
  EXPECT_EQ(TimesShown("SPLASH - bowl 4, 40 points!"), 1);
  EXPECT_EQ(TimesShown("rim... it bounces! (bowl 4)"), 1);
  EXPECT_EQ(TimesShown("SPLASH - bowl 5, 75 points!"), 1);
}

TEST_F(GoldfishGame, AtLuckTenAVeryBadArcIsLostUnlessTheNightsLuckSaveHoldsIt) {
  session.player.Luck = 10;
  session.player.Give(kBubbles);
  // Ball 1: no rim, lost (below 30), saved (below 40). Ball 2: no rim, lost, no save left.
  const uint64_t seed = SeedWhere([](common::Random& r) {
    return r.Below(100) >= kBounceChance && r.Below(100) < 30 && r.Below(100) < 40 &&
           r.Below(100) >= kBounceChance && r.Below(100) < 30;
  });
  random.Seed(seed);
  Ball(1, 4), Ball(1, 4, 900 + 900);  // arc 5: 52 off; the save's line, the splash
  Press("q");
  EXPECT_EQ(Play(), 10);
  EXPECT_TRUE(StoredPlayer().Has(kLuckSaveUsed));
  EXPECT_EQ(PausesOf(900).size(), 2u);  // the save's line, then the splash
  const VirtualScreen saved = ScreenAtPause(900, 0);
  EXPECT_EQ(saved.Text(4, 20, 42), "Lipping out... LUCK holds it in the glass.");
  EXPECT_EQ(saved.Fg(4, 20), 10);
  const VirtualScreen lost = ScreenAtPause(1000);
  EXPECT_EQ(lost.Text(4, 20, 61), "It skips off the rims and away.  The water applauds politely.");
  EXPECT_EQ(lost.Fg(4, 20), 8);
  EXPECT_EQ(lost.Text(4, 3, 24), "Ball 2 of 5   Score 10  ");
  EXPECT_EQ(Music().back(), TuneMiss);
  EXPECT_EQ(Screen().Text(4, 20, 10), "          ") << "row 20 cleared after the loss";
}

struct FishCase {
  char key;
  int score;
  Keepsake keepsake;
};
class GoldfishScene : public GoldfishGame, public ::testing::WithParamInterface<FishCase> {};

TEST_P(GoldfishScene, KeepingAddsFiftyAndCanWinFreeingGivesCharm) {
  const FishCase c = GetParam();
  // No rim (arc 50), the gold bowl, the goldfish (below 8 at LUCK 0).
  random.Seed(SeedWhere([](common::Random& r) { return r.Below(100) < 8; }));
  Ball(10, 20);
  Press(std::string(1, c.key) + "k");  // the choice; then the key after it
  terminal.KeyAfter(5, "xq");          // pressed in the first frame of ball 2
  Press("nk");                         // a win's coin (kept), the result
  PlayBooth(session, 4, GoldfishToss);
  const TBacklotPlayer stored = StoredPlayer();
  EXPECT_TRUE(stored.Holds(c.keepsake));
  EXPECT_EQ(stored.Holds(kBubbles) && stored.Holds(kBubblesBlessing), false);
  EXPECT_EQ(stored.Best[3], c.score);
  EXPECT_EQ(stored.Wins[3], c.score >= 120 ? 1 : 0) << "75 alone loses; the fish makes it 125";
  EXPECT_EQ(stored.Has(kFishFreed), c.key == '2');
  EXPECT_EQ(stored.Charm, c.key == '2' ? 1 : 0);

  const VirtualScreen scene = ScreenAtKey(2);
  EXPECT_EQ(scene.Text(18, 6, 45), "Something in the gold bowl is looking at you.");
  EXPECT_EQ(scene.Fg(18, 6), 14);
  EXPECT_EQ(scene.Text(17, 11, 48), "[1] Keep him.  (BUBBLES joins you.  +50 points.)");
  EXPECT_EQ(scene.Fg(17, 11), 11);
  EXPECT_EQ(scene.Text(11, 12, 59), "[2] Tip him into the rain barrel.  (no points.  he's free.)");
  const VirtualScreen chosen = ScreenAtKey(3);
  if (c.key == '1') {
    EXPECT_EQ(chosen.Text(11, 14, 60),
              "BUBBLES rides in a bag in your pocket, sloshing approvingly.");
  } else {
    EXPECT_EQ(chosen.Text(13, 14, 55), "He circles the barrel once, then looks back.  +1 CHARM.");
    EXPECT_EQ(chosen.Text(15, 15, 51), "(across the lot, Otto pretends he wasn't watching.)");
    EXPECT_EQ(chosen.Fg(15, 15), 13);
  }
  EXPECT_EQ(chosen.Fg(20, 14), 10);
  const VirtualScreen back = ScreenDuring(FramesOf(26).back());
  EXPECT_EQ(back.Text(4, 3, 11), "Ball 2 of 5") << "the toss comes back";
  EXPECT_EQ(back.Text(64, 13, 5), "\\___/");
}
INSTANTIATE_TEST_SUITE_P(KeepOrFree, GoldfishScene,
                         ::testing::Values(FishCase{'1', 125, kBubbles},
                                           FishCase{'2', 75, kBubblesBlessing}));

TEST_F(GoldfishGame, InTourModeTheGoldfishIsInAnyBowlAndComesOnce) {
  session.TourMode = true;
  Ball(10, 1);
  Press("1k");
  Ball(10, 1);
  Press("q");
  EXPECT_EQ(Play(), 10 + 50 + 10);
  EXPECT_EQ(TimesShown("Something in the gold bowl is looking at you."), 1);
}

}  // namespace
}  // namespace backlot
