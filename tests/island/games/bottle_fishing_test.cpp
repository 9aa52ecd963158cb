/*
 * Plays whole games of bottle fishing on a scripted terminal and checks the score, the player's
 * record and the screen as it stood at chosen pauses. PlanCatch repeats the game's draws on a
 * second generator with the same seed, so a test knows beforehand what will bite. SeedFor tries
 * seeds until a plan suits the test, Seed hands that seed to the game, Fish queues the keys and
 * PlayBottleFishing uses them up. The player must be set up before planning, and planning must
 * come before play, since a plan reads Bottles, Luck and Eggs and a game can change them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "island/booths/booth_flow.h"
#include "island/games/fishing_rules.h"
#include "island/games/games.h"
#include "tests/island/games/game_bench.h"

namespace island {
namespace {

struct TCatchPlan {
  int zone;
  // The worth with all three pulls held; a fish held for fewer pulls pays value x held / 3.
  int value;
  std::optional<int> bottle;
  bool bottleBites = false;
  bool bell = false;
  int luckRoll;  // the luck save's roll, when all three pulls are missed
};

// What bites, as the game will draw it from a generator seeded alike.
TCatchPlan PlanCatch(uint64_t seed, int power, int drift, const TIslandPlayer& p) {
  // The draws below must keep the game's order and number. One draw more or fewer shifts every
  // later value, and the plan no longer matches the game.
  common::Random twin(seed);
  TCatchPlan plan;
  plan.zone = CastZone(power, drift);
  const TValueRange range = FishValueRange(plan.zone);
  plan.value = twin.Between(range.low, range.high);
  plan.bottle = PickBottle(twin, p.Bottles);
  // With no bottle left to pick, the && stops before the roll is drawn, so the generator moves on
  // one step less.
  plan.bottleBites = plan.bottle && BottleBites(twin.Between(0, 99), p.Luck, plan.zone);
  // The egg is tested last on purpose of the sequence: within reach the bell's roll is drawn even
  // when the egg is already found, so the draws after it stay the same.
  plan.bell =
      BellInReach(power, drift) && BellBites(twin.Between(0, 99), p.Luck) && !p.Eggs[kBellEgg - 1];
  // The value is thrown away. The draw only keeps the twin in step, so that the next one is the
  // luck roll.
  twin.Between(0, 1199);
  plan.luckRoll = twin.Between(0, 99);
  return plan;
}

class BottleFishingTest : public GameBench {
 protected:
  // A cast of power and drift, then three pulls stopped at these marker positions.
  void Fish(int power, int drift, std::vector<int> pulls, int prompts = 0) {
    // The keys are queued in the order the game reaches them: the start, the power meter on row
    // 15, the drift bar on row 16, then one key for each pull on row 18.
    WhenAsked(Showing("Line ready.  SPACE to start the cast."), " ");
    When(MeterShows(15, power), " ");
    When(Both(Showing("DRIFT ["), MarkerAt(16, drift)), " ");
    for (std::size_t p = 0; p < pulls.size(); ++p) {
      When(Both(Showing("REEL  ["), MarkerAt(18, pulls[p])), " ");
    }
    for (int i = 0; i < prompts; ++i) WhenAsked(AnyScreen(), " ");  // bottle, egg screens
  }
  // Tries seeds upward from 1 with the player as set at the moment of the call. There is no upper
  // limit, so a wish that cannot come true, such as a bottle bite with all twelve found, would
  // loop for ever.
  uint64_t SeedFor(int power, int drift, bool (*want)(const TCatchPlan&)) {
    for (uint64_t seed = 1;; ++seed) {
      if (want(PlanCatch(seed, power, drift, session.player))) return seed;
    }
  }
  static constexpr int kHeld = 12;  // the marker on the centre
  // Far outside the green, which at LUCK 0 covers positions 10 to 14.
  static constexpr int kMissed = 0;
};

TEST_F(BottleFishingTest, TheSceneTheCastAndACatchFromTheHold) {
  session.player.Bottles = 0x0FFF;  // nothing left to find: every bite is a fish
  // A cast of 100 with drift 12 is within the bell's reach; with its egg found the bell cannot
  // take the place of the fish.
  session.player.Eggs[kBellEgg - 1] = 1;
  Seed(4);
  const TCatchPlan plan = PlanCatch(4, 100, 12, session.player);
  ASSERT_EQ(plan.zone, 4);
  Fish(100, 12, {kHeld, kHeld, kHeld});
  EXPECT_EQ(PlayBottleFishing(session), plan.value);
  EXPECT_GE(plan.value, 70);  // zone 4 is valued like the hold

  // The first pause of 20 ms is the first frame of the cast, when the line has put down only its
  // dot at column 6.
  const VirtualScreen cast = ScreenAtPause(20, 0);
  EXPECT_EQ(cast.Find("Cast: SPACE for POWER, SPACE for DRIFT.  Then reel: SPACE in the green."),
            (VirtualScreen::Position{5, 4}));
  EXPECT_EQ(cast.Find("Far casts find bigger things.  Bottles find you.  [Q] quits."),
            (VirtualScreen::Position{11, 19}));
  EXPECT_EQ(cast.Cp437At(4, 7), 1);
  EXPECT_EQ(cast.Fg(4, 7), 15);
  EXPECT_EQ(cast.Cp437At(5, 7), '/');
  EXPECT_EQ(cast.Text(10, 8, 5), "~ ~ ~");
  EXPECT_EQ(cast.Text(66, 8, 3), "~ ~");
  EXPECT_EQ(cast.Fg(10, 8), 3);
  EXPECT_EQ(cast.Text(10, 9, 57), "shallows        the bar          the deep        the hold");
  EXPECT_EQ(cast.Fg(10, 9), 8);
  EXPECT_EQ(cast.Cp437At(6, 8), '.');
  EXPECT_EQ(cast.Row(14), std::string(80, ' '));
  EXPECT_EQ(cast.Text(4, 16, 7), "DRIFT [");
  EXPECT_EQ(cast.Cp437At(37, 16), ']');
  // The label fills columns 4 to 10, so marker position 0 is column 11 and position 12 is column
  // 23.
  EXPECT_EQ(cast.Cp437At(23, 16), 219);
  EXPECT_EQ(cast.Fg(23, 16), 11);
  EXPECT_EQ(cast.Cp437At(22, 16), 250);

  // The cast lands at power x 60 div 100 + 6.
  const VirtualScreen end = Screen();
  // One frame for each column from 6 to 66, both ends counted, makes 61.
  EXPECT_EQ(PauseCount(20), 61u);
  EXPECT_EQ(end.Cp437At(66, 8), 'o');
  EXPECT_EQ(end.Cp437At(65, 8), '.');
  const std::string text = "Something from the hold itself.  " + std::to_string(plan.value) + "!";
  const auto at = end.Find(text);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->row, 20);
  EXPECT_EQ(end.Fg(at->column, 20), 14);
  EXPECT_EQ(end.Music().back(), "T170O3L8CEGO4L4C");  // all three held

  const VirtualScreen bite = ScreenAtPause(1000);
  EXPECT_EQ(bite.Find("A bite!"), (VirtualScreen::Position{37, 20}));
  EXPECT_EQ(bite.Fg(37, 20), 11);
  const VirtualScreen pull = ScreenAtPause(600, 1);  // the first pull's verdict
  EXPECT_EQ(pull.Find("Pull 1: line holds."), (VirtualScreen::Position{31, 20}));
  EXPECT_EQ(pull.Fg(31, 20), 10);
  EXPECT_EQ(pull.Text(4, 18, 7), "REEL  [");
  // The green at LUCK 0 is the five columns 21 to 25, and the marker stopped at position 12 covers
  // its middle, 23.
  for (int column = 21; column <= 25; ++column) {
    EXPECT_EQ(pull.Cp437At(column, 18), column == 23 ? 219 : 254) << column;
    EXPECT_EQ(pull.Fg(column, 18), column == 23 ? 15 : 2) << column;
  }
  EXPECT_EQ(pull.Cp437At(20, 18), 250);
  EXPECT_EQ(pull.Cp437At(26, 18), 250);
  // Marker frames send the cell left and the cell reached; a cast frame one dot.
  EXPECT_LE(MaxFrameBytes(22), 32u);
  EXPECT_LE(MaxFrameBytes(20), 16u);
}

// The text is a printf format whose %d takes the score, so each case can be checked with the
// number its plan gives.
struct TZoneCase {
  int power;
  int drift;
  int zone;
  const char* text;
  int colour;
};

// Drift 21 knocks the zone down by one; a cast of 24 stays in the shallows whatever the drift.
TEST_F(BottleFishingTest, DriftAndPowerDecideTheZone) {
  session.player.Bottles = 0x0FFF;
  session.player.Eggs[kBellEgg - 1] = 1;
  const TZoneCase cases[] = {
      {76, 12, 3, "Something from the hold itself.  %d!", 14},
      {76, 21, 2, "A fat one from the deep.  %d!", 11},
      {48, 12, 1, "A decent silver fish.  %d.", 11},
      {24, 0, 0, "A crab.  A boot.  A modest fish.  %d.", 7},
      {24, 12, 0, "A crab.  A boot.  A modest fish.  %d.", 7},
  };
  for (const TZoneCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.power << " drift " << c.drift);
    const TCatchPlan plan = PlanCatch(9, c.power, c.drift, session.player);
    ASSERT_EQ(plan.zone, c.zone);
    // Every case starts the generator afresh, as its plan did; otherwise the second game would go
    // on from the first one's draws.
    Seed(9);
    terminal.Mark();
    Fish(c.power, c.drift, {kHeld, kHeld, kMissed});
    // Two of three pulls held. Multiplying before dividing keeps the remainder: a value of 35
    // gives 70 / 3 = 23, where 35 / 3 * 2 would give 22.
    const int score = plan.value * 2 / 3;
    EXPECT_EQ(PlayBottleFishing(session), score);
    const TValueRange range = FishValueRange(c.zone);
    EXPECT_GE(plan.value, range.low);
    EXPECT_LE(plan.value, range.high);
    char text[80];
    std::snprintf(text, sizeof text, c.text, score);
    const VirtualScreen end = Screen();
    const auto at = end.Find(text);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->row, 20);
    EXPECT_EQ(end.Fg(at->column, 20), c.colour);
  }
}

TEST_F(BottleFishingTest, ABottleScores25APullHeld) {
  for (int held : {1, 3}) {
    SCOPED_TRACE(held);
    // The round before has marked a bottle as found. Clearing the mask gives both rounds the same
    // start, and SeedFor plans with it.
    session.player.Bottles = 0;
    const uint64_t seed =
        SeedFor(24, 12, [](const TCatchPlan& p) { return p.bottleBites && !p.bell; });
    const TCatchPlan plan = PlanCatch(seed, 24, 12, session.player);
    Seed(seed);
    Fish(24, 12,
         held == 1 ? std::vector<int>{kHeld, kMissed, kMissed}
                   : std::vector<int>{kHeld, kHeld, kHeld},
         2);
    EXPECT_EQ(PlayBottleFishing(session), 25 * held);
    // Bottles are numbered from 0, one bit each. The plan's bottle surely has a value here,
    // because bottleBites is only set when one was picked.
    EXPECT_NE(session.player.Bottles & (1u << *plan.bottle), 0u);
    EXPECT_EQ(ScreenAtPause(1000).Find("A tug.  Not a fish-tug.  Something that CLINKS."),
              (VirtualScreen::Position{17, 20}));
    EXPECT_TRUE(
        ScreenAtPause(1300).Contains("A bottle.  Green glass, corked, a letter curled inside."));
    // Drops the recorded pauses, so that the next round's ScreenAtPause looks at its own game and
    // not at this one.
    terminal.waits.clear();
  }
}

// A bottle on a winning cast: its screen and its letter take their keys, and the coin comes
// after them on a screen of its own; the letter's box is never under the offer.
TEST_F(BottleFishingTest, ABottleOnAWinningCastIsReadBeforeTheOffer) {
  session.player.Bottles = 0;
  const uint64_t seed =
      SeedFor(24, 12, [](const TCatchPlan& p) { return p.bottleBites && !p.bell; });
  Seed(seed);
  // Three pulls held make 3 x 25 = 75, the sum named in the offer below.
  Fish(24, 12, {kHeld, kHeld, kHeld}, 2);
  WhenAsked(Showing("DOUBLE OR NOTHING on your 75?"), "n");
  WhenAsked(Showing("SCORE: 75"), " ");
  FinishBoothGame(session, 4, PlayBottleFishing(session));
  // Nothing left over means that every scripted key was asked for, the bottle's two screens
  // included.
  EXPECT_EQ(terminal.ReactionsLeft(), 0u);
  const std::size_t firstOffer =
      static_cast<std::size_t>(terminal.Output().find("DOUBLE OR NOTHING on your 75?"));
  ASSERT_NE(firstOffer, std::string::npos);
  // If the letter were not shown at all, find would return npos, the largest size_t, and this
  // would fail too.
  EXPECT_LT(terminal.Output().find("THE BOTTLE LIBRARY"), firstOffer) << "the letter comes first";
  // The whole offer line is 49 characters long, so this is the screen just after its last
  // character was sent.
  const VirtualScreen offer = ScreenAfter(firstOffer + 49);
  const auto title = offer.Find("BOTTLE FISHING");
  ASSERT_TRUE(title) << offer.Dump();
  EXPECT_EQ(title->row, 1);
  EXPECT_EQ(offer.Text(4, 21, 49), "DOUBLE OR NOTHING on your 75?  [Y] flip  [N] keep");
  EXPECT_FALSE(offer.Contains("THE BOTTLE LIBRARY"));
  for (int row = 3; row <= 19; ++row) {
    EXPECT_EQ(offer.Text(1, row, 80), std::string(80, ' ')) << row << "\n" << offer.Dump();
  }
  // Booth 4 is counted at index 3, as the array starts at 0.
  EXPECT_EQ(session.player.Wins[3], 1);
}

TEST_F(BottleFishingTest, WithAllTwelveFoundABiteIsNeverABottle) {
  session.player.Bottles = 0x0FFF;
  // The highest luck used here makes a bottle bite most likely, so only the full mask can be what
  // keeps it away.
  session.player.Luck = 10;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    EXPECT_FALSE(PlanCatch(seed, 24, 12, session.player).bottleBites);
  }
  Seed(2);
  Fish(24, 12, {kHeld, kHeld, kHeld});
  PlayBottleFishing(session);
  EXPECT_EQ(Sent("CLINKS"), 0);
  EXPECT_EQ(session.player.Bottles, 0x0FFF);
}

TEST_F(BottleFishingTest, TheBellComesOnceAndFindsTheEgg) {
  session.player.Bottles = 0x0FFF;
  session.player.Luck = 10;
  const uint64_t seed = SeedFor(100, 12, [](const TCatchPlan& p) { return p.bell; });
  Seed(seed);
  // One pull held is enough to land the bell, and it pays its 120 whole, where a fish would pay a
  // third. The three extra keys are for the screens that follow.
  Fish(100, 12, {kHeld, kMissed, kMissed}, 3);
  EXPECT_EQ(PlayBottleFishing(session), 120);
  EXPECT_NE(session.player.Pockets & (1u << kShipsBell), 0u);
  EXPECT_EQ(session.player.Eggs[kBellEgg - 1], 1);
  EXPECT_EQ(StrayControls(), 0);
  EXPECT_TRUE(ScreenAtPause(1000).Contains("A tug like the sea itself took the line.  HEAVY."));
  const VirtualScreen reeled = ScreenAtPause(1600);
  EXPECT_EQ(reeled.Find("You reel in... a BELL.  Bronze.  ROYAL JAMES, cast in the rim."),
            (VirtualScreen::Position{10, 20}));
  EXPECT_EQ(reeled.Fg(10, 20), 14);
  EXPECT_EQ(reeled.Music().back(), "T100O3L4EL8P8L4EL8P8L2E");

  // The same cast again: the bell is found, so it is a fish this time.
  const TCatchPlan again = PlanCatch(seed, 100, 12, session.player);
  // The seed and the rolls are the same as before; only the egg, found in the first game, turns
  // the bell away.
  EXPECT_FALSE(again.bell);
  Seed(seed);
  // Clears what may remain of the first game's script, so that it cannot answer the second game.
  terminal.ForgetReactions();
  Fish(100, 12, {kHeld, kHeld, kHeld});
  EXPECT_EQ(PlayBottleFishing(session), again.value);
  // The count runs over both games, so 1 means that the second cast brought no bell.
  EXPECT_EQ(Sent("HEAVY"), 1);
}

TEST_F(BottleFishingTest, ThreeMissedPullsWithTheLuckSaveUsedLoseTheFish) {
  session.player.Bottles = 0x0FFF;
  session.player.Luck = 10;
  // Marks the day's luck save as already used. Without this, LUCK 10 could turn the three misses
  // into one held pull.
  session.player.TodayFlags = 1u << kLuckBonus;
  Seed(6);
  Fish(48, 12, {kMissed, kMissed, kMissed});
  EXPECT_EQ(PlayBottleFishing(session), 0);
  const VirtualScreen end = ScreenAtPause(1300);
  EXPECT_EQ(end.Find("It gets away.  The sea takes it back, unbothered."),
            (VirtualScreen::Position{16, 20}));
  EXPECT_EQ(end.Fg(16, 20), 8);
  EXPECT_EQ(end.Music().back(), "T100O2L4ED#L2D");
  // Pull n has its verdict at index n of the 600 ms pauses, because an earlier pause of that
  // length takes index 0.
  EXPECT_TRUE(ScreenAtPause(600, 3).Contains("Pull 3: the line goes slack a moment..."));
}

TEST_F(BottleFishingTest, ThreeMissedPullsSavedByLuckCountOneHeld) {
  session.player.Bottles = 0x0FFF;
  session.player.Luck = 10;
  // At LUCK 10 the save works on rolls 0 to 39, four in ten.
  const uint64_t seed = SeedFor(48, 12, [](const TCatchPlan& p) { return p.luckRoll < 40; });
  const TCatchPlan plan = PlanCatch(seed, 48, 12, session.player);
  Seed(seed);
  Fish(48, 12, {kMissed, kMissed, kMissed});
  EXPECT_EQ(PlayBottleFishing(session), plan.value / 3);
  EXPECT_NE(session.player.TodayFlags & (1u << kLuckBonus), 0u);
  EXPECT_EQ(Sent("Gone - no.  LUCK.  It snags on the way out."), 1);
  // The catch's line replaces the luck's whole, not over its ends.
  const std::string text = "A decent silver fish.  " + std::to_string(plan.value / 3) + ".";
  // Compares all 80 columns, so any remnant of the longer luck line would show. With a two-digit
  // score the text has 26 characters and 27 spaces on each side; the right side takes the odd
  // space when there is one.
  EXPECT_EQ(Screen().Row(20), std::string(static_cast<std::size_t>((80 - text.size()) / 2), ' ') +
                                  text +
                                  std::string(80 - (80 - text.size()) / 2 - text.size(), ' '));
}

TEST_F(BottleFishingTest, QuittingAtEachStepScoresZero) {
  WhenAsked(Showing("Line ready."), "q");
  EXPECT_EQ(PlayBottleFishing(session), 0);
  WhenAsked(Showing("Line ready."), " ");
  When(MeterShows(15, 40), "q");
  EXPECT_EQ(PlayBottleFishing(session), 0);
  WhenAsked(Showing("Line ready."), " ");
  When(MeterShows(15, 40), " ");
  When(Both(Showing("DRIFT ["), MarkerAt(16, 5)), "q");
  EXPECT_EQ(PlayBottleFishing(session), 0);
  // The count covers all three games above, the last of which got as far as the drift bar.
  EXPECT_EQ(PauseCount(20), 0u);  // no cast flew
}

}  // namespace
}  // namespace island
