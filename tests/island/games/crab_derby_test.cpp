/*
 * Runs whole crab races through PlayCrabDerby and compares them with SimulateRace, which plays the
 * same race from the same seed with the shared rules but without a screen. RaceSeedWhere tries
 * seeds until a simulated race ends as a test needs; the test then seeds the game, queues the
 * choice of crab with Pick and plays. The two agree only while they draw in the same order, for
 * the same picked crab and with cheers on the same ticks.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "island/games/crab_rules.h"
#include "island/games/games.h"
#include "tests/island/games/game_bench.h"

namespace island {
namespace {

struct TRun {
  // The 1 is only a starting value; SimulateRace puts in a race for the crab really picked.
  TRace race{1};
  int pickedHomeTick = 0;  // the tick the picked crab finished (0: it did not)
};

// The race as the game runs it from a generator seeded alike, cheered on the given ticks.
TRun SimulateRace(uint64_t seed, int picked, int nerve, const std::set<int>& cheerTicks = {}) {
  common::Random twin(seed);
  TRun run;
  run.race = TRace(picked);
  do {
    // The count holds the ticks already run, so the one about to run is ticks + 1, and a set of
    // {1} cheers the very first.
    const bool cheering = cheerTicks.count(run.race.ticks + 1) > 0;
    for (int crab = 1; crab <= kCrabs; ++crab) {
      // A crab already home takes no step and calls for no draw, which leaves the next number to
      // the crab after it.
      if (run.race.Place(crab) != 0) continue;
      // Crabs move in lane order, so of two that get home in the same tick the lower lane takes
      // the better place.
      MoveCrab(run.race, crab, CrabStep(twin, run.race, crab, cheering, nerve));
    }
    ++run.race.ticks;
    // Judged after all four have moved, so that no crab seems ahead just because its lane goes
    // first.
    NoteHalfway(run.race);
    if (run.pickedHomeTick == 0 && run.race.Place(picked) != 0) run.pickedHomeTick = run.race.ticks;
  } while (!RaceOver(run.race));
  // The race can stop with crabs still on the sand. They get their places here, so a picked crab
  // that never got home has one too.
  PlaceStragglers(run.race);
  return run;
}

// A template, not a function pointer, so that a lambda may capture, as the test of the lower
// places does with its case. The search has no limit and needs a wish that some seed fulfils.
template <typename Want>
uint64_t RaceSeedWhere(Want want) {
  for (uint64_t seed = 1;; ++seed) {
    if (want(seed)) return seed;
  }
}

class CrabDerbyTest : public GameBench {
 protected:
  void Pick(char crab, bool egg = false) {
    WhenAsked(Showing("Pick your crab [1-4]"), std::string(1, crab));
    if (egg) {
      for (int i = 0; i < 4; ++i) WhenAsked(AnyScreen(), " ");  // whatever the egg's screen asks
    }
  }
};

TEST_F(CrabDerbyTest, TheLanesAndTheCrabsAsTheyRun) {
  Seed(3);
  Pick('2');
  PlayCrabDerby(session);
  const VirtualScreen start = ScreenAtPause(180, 0);
  const TCrab expected[] = {
      {"SIDEWAYS", 12, 9}, {"GENERAL", 14, 11}, {"PINCHY", 10, 13}, {"THE SLOW ONE", 13, 15}};
  for (int crab = 1; crab <= 4; ++crab) {
    SCOPED_TRACE(crab);
    const TCrab& c = expected[crab - 1];
    EXPECT_EQ(start.Cp437At(2, c.Row), '0' + crab);
    EXPECT_EQ(start.Fg(2, c.Row), c.Colour);
    EXPECT_EQ(start.Cp437At(65, c.Row), 250);
    EXPECT_EQ(start.Fg(65, c.Row), 8);
    EXPECT_EQ(start.Cp437At(66, c.Row), '|');
    EXPECT_EQ(start.Fg(66, c.Row), 15);
    EXPECT_EQ(start.Text(68, c.Row, static_cast<int>(c.Name.size())), c.Name);
    EXPECT_EQ(start.Fg(68, c.Row), c.Colour);
    // After the first tick each crab stands somewhere in its first three cells.
    int crabs = 0;
    // Column 8 is the start, and a first step without a cheer is 0, 1 or 2 cells. Exactly one crab
    // sign may stand there; a second would be one not wiped away.
    for (int column = 8; column <= 10; ++column) {
      if (start.Cp437At(column, c.Row) == 234) {
        ++crabs;
        EXPECT_EQ(start.Fg(column, c.Row), c.Colour);
      }
    }
    EXPECT_EQ(crabs, 1);
  }
  EXPECT_EQ(start.Text(4, 3, 12), "You: GENERAL");
  EXPECT_EQ(start.Find("Pick your crab [1-4].  Then SPACE to CHEER - nerve-weighted surges."),
            (VirtualScreen::Position{7, 4}));
  EXPECT_EQ(start.Find("The island's own chaos.  [Q] quits before the gun."),
            (VirtualScreen::Position{16, 19}));
  EXPECT_EQ(start.Music().back(), "T200O4L16CCCL8GL16EEL8>C");
  // A tick sends only the crabs that moved and the dots they left.
  EXPECT_LE(MaxFrameBytes(180), 100u);
}

TEST_F(CrabDerbyTest, AWinnerScoresItsMarginAndTheRaceRunsOnToTheSecondCrab) {
  const uint64_t seed = RaceSeedWhere([](uint64_t s) {
    const TRun run = SimulateRace(s, 1, 0);
    // The second crab must get home on a later tick. If both arrived on the same one, the race
    // would end at once and its running on would not be seen.
    return run.race.Place(1) == 1 && run.race.ticks > run.pickedHomeTick;
  });
  const TRun run = SimulateRace(seed, 1, 0);
  Seed(seed);
  Pick('1');
  const int margin = RaceMargin(run.race);
  // A margin of 30 claws, for example, pays 100 + 30 / 3 = 110.
  EXPECT_EQ(PlayCrabDerby(session), 100 + margin / 3);
  // The race went on after SIDEWAYS was home, until a second crab was.
  EXPECT_EQ(PauseCount(180), static_cast<std::size_t>(run.race.ticks));
  const VirtualScreen end = Screen();
  int home = 0;
  // Column 66 is the finish, the start at 8 plus 58 cells; each comparison adds 1 for a crab
  // standing there.
  for (int crab = 1; crab <= 4; ++crab) home += end.Cp437At(66, kCrabTable[crab - 1].Row) == 234;
  EXPECT_EQ(home, 2);
  const std::string text = "SIDEWAYS WINS!  By " + std::to_string(margin) + " claws, all told.";
  const auto at = end.Find(text);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->row, 20);
  // Columns count from 1. With a two-digit margin the text has 38 characters and starts at 42 / 2
  // + 1 = 22.
  EXPECT_EQ(at->column, (80 - static_cast<int>(text.size())) / 2 + 1);
  EXPECT_EQ(end.Fg(at->column, 20), 10);
  EXPECT_EQ(end.Music().back(), "T170O3L8CEGO4L4C");
  EXPECT_TRUE(PauseCount(1400) == 1u);
}

TEST_F(CrabDerbyTest, SecondThirdAndLastScoreLessThanAWin) {
  struct TPlaceCase {
    int place;
    int score;
    const char* text;
    int colour;
  };
  const TPlaceCase cases[] = {
      {2, 45, "Second.  Photo finish, if anyone had a camera.", 14},
      {3, 20, "Third.  A respectable scuttle.", 7},
      {4, 5, "Last.  He looked at the sea for a while.  Same.", 8},
  };
  for (const TPlaceCase& c : cases) {
    SCOPED_TRACE(c.place);
    const uint64_t seed =
        RaceSeedWhere([&](uint64_t s) { return SimulateRace(s, 2, 0).race.Place(2) == c.place; });
    Seed(seed);
    terminal.Mark();
    Pick('2');
    EXPECT_EQ(PlayCrabDerby(session), c.score);
    const VirtualScreen end = Screen();
    const auto at = end.Find(c.text);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->row, 20);
    EXPECT_EQ(end.Fg(at->column, 20), c.colour);
  }
}

TEST_F(CrabDerbyTest, TheSlowOneFromBehindFindsTheEgg) {
  // The egg takes both a win and a place behind at half-way, so the seed must give both.
  const uint64_t seed = RaceSeedWhere([](uint64_t s) {
    const TRun run = SimulateRace(s, kSlowOne, 0);
    return run.race.Place(kSlowOne) == 1 && run.race.cameFromBehind;
  });
  Seed(seed);
  Pick('4', true);
  EXPECT_GE(PlayCrabDerby(session), 100);
  EXPECT_EQ(session.player.Eggs[kSlowOneEgg - 1], 1);
  EXPECT_EQ(StrayControls(), 0);
}

TEST_F(CrabDerbyTest, TheSlowOneWinningFromTheFrontFindsNoEgg) {
  const uint64_t seed = RaceSeedWhere([](uint64_t s) {
    const TRun run = SimulateRace(s, kSlowOne, 0);
    return run.race.Place(kSlowOne) == 1 && !run.race.cameFromBehind;
  });
  Seed(seed);
  // No keys are queued for an egg screen here, as none should come.
  Pick('4');
  EXPECT_GE(PlayCrabDerby(session), 100);
  EXPECT_EQ(session.player.Eggs[kSlowOneEgg - 1], 0);
}

TEST_F(CrabDerbyTest, CheeringShowsOnRowTwentyForTheTickItHelps) {
  session.player.Nerve = 10;
  Seed(5);
  WhenAsked(Showing("Pick your crab [1-4]"), "3");
  When(Showing("You: PINCHY"), " ");
  // The same race with nerve 10 and a cheer on tick 1 only, matching the player and the single key
  // above.
  const TRun run = SimulateRace(5, 3, 10, {1});
  EXPECT_EQ(PlayCrabDerby(session), DerbyScore(run.race.Place(3), RaceMargin(run.race)));
  const VirtualScreen first = ScreenAtPause(180, 0);
  EXPECT_EQ(first.Text(4, 20, 20), "GO GO GO GO GO      ");
  EXPECT_EQ(first.Fg(4, 20), 11);
  // One tick later the field is blank over its full width, so a cheer lasts only for its own tick.
  EXPECT_EQ(ScreenAtPause(180, 1).Text(4, 20, 20), std::string(20, ' '));
}

TEST_F(CrabDerbyTest, QuittingBeforeTheGunScoresZero) {
  WhenAsked(Showing("Pick your crab [1-4]"), "q");
  EXPECT_EQ(PlayCrabDerby(session), 0);
  // Each tick pauses for 180 ms, so a count of 0 means that no crab moved.
  EXPECT_EQ(PauseCount(180), 0u);
  EXPECT_TRUE(Screen().Music().empty());
}

}  // namespace
}  // namespace island
