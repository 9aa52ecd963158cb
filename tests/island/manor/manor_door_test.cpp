// The Manor door, THE GAUNTLET and the reckoning, played as the caller sees them.
#include <gtest/gtest.h>

#include <climits>

#include "island/files/player_rules.h"
#include "island/games/shell_rules.h"
#include "island/manor/manor.h"
#include "tests/island/manor/manor_bench.h"

namespace island {
namespace {

// The caller held here is the test's own copy, not the stored record. A change to it reaches the
// visit once PutOnFile has run, so a test edits first and files second. After the visit, Stored()
// gives the record as saved, and the copy still shows how it stood before.
class ManorDoorTest : public ManorTest {
 protected:
  ManorDoorTest() : caller(ReadyCaller()) {}
  TIslandPlayer caller;
};

TEST_F(ManorDoorTest, ALockedDoorSaysWhyAndIsMarkedTried) {
  struct Case {
    int act;
    bool told;
    const char* message;
  };
  // The cases follow the order in which the door's reasons are given. In Act 1 the story locks it.
  // In Act 2 the untold tales come next, and the wins are counted once kTroupeToldAll is set. The
  // wins are 4 + 4 + 3 = 11 in all three cases, so the first two messages show that the earlier
  // reasons win over a short count.
  const Case cases[] = {
      {1, false, "Locked - by story, not by key.  The house is waiting for the show."},
      {2, false, "Locked.  The troupe still has things to tell you.  One a day."},
      {2, true, "Locked.  \"12 wins,\" says a voice behind it.  \"You're at 11.\""},
  };
  for (const Case& c : cases) {
    caller.Act = static_cast<uint8_t>(c.act);
    // The same caller is filed again for the next case, so the door and the story flags are put
    // back before SetStory adds the one flag a case may need.
    caller.ManorOpen = 0;
    caller.StoryFlags = 0;
    if (c.told) SetStory(caller, kTroupeToldAll);
    caller.Wins = {4, 4, 3, 0, 0, 0};
    PutOnFile(caller);
    session.config.ManorWins = 12;
    VisitManor(session);
    EXPECT_EQ(session.Walk.MessageLine1, c.message);
    EXPECT_EQ(session.Walk.MessageLine2, "");
    // A refusal still saves something: the tried flag must be in the stored record, while the
    // tickets stay as they were.
    EXPECT_TRUE(HasStory(Stored(), kManorDoorTried));
    EXPECT_EQ(Stored().TicketsUsed, 0);
  }
}

TEST_F(ManorDoorTest, AFinishedSeasonFindsTheFireOut) {
  caller.Finished = 1;
  PutOnFile(caller);
  VisitManor(session);
  // The farewell is left in the walk's message lines. The search of the raw output below proves
  // that the visit returned before drawing the Manor.
  EXPECT_EQ(session.Walk.MessageLine1,
            "The Manor.  The fire is out.  The chair is empty.  The door is yours.");
  EXPECT_EQ(session.Walk.MessageLine2, "(the sea keeps.)");
  EXPECT_EQ(terminal.Output().find("THE MANOR"), std::string::npos) << "no screen";
}

TEST_F(ManorDoorTest, TooFewTicketsAreRefusedAndNothingIsCounted) {
  caller.TicketsUsed = 6;  // 2 of 8 left
  PutOnFile(caller);
  // The price is checked after the welcome, so a key is needed to get past it before the refusal
  // shows. With 2 tickets left against a price of 3, the caller is one short.
  WhenAsked(Showing("THE GAUNTLET: one strike"), " ");
  VisitManor(session);
  const VirtualScreen screen = ScreenWhen("The house wants");
  const auto line = screen.Find("The house wants 3 tickets on the table.  You have 2.");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->row, 8);
  EXPECT_EQ(screen.Fg(line->column, 8), 12);
  EXPECT_EQ(
      screen.Find("\"Tomorrow, then,\" he says.  \"I have all the tomorrows there are.\"")->row,
      10);
  const TIslandPlayer p = Stored();
  EXPECT_EQ(p.TicketsUsed, 6);
  EXPECT_EQ(p.ManorTries, 0);
  EXPECT_FALSE(p.Finished);
}

TEST_F(ManorDoorTest, TheWelcomeCellByCell) {
  PutOnFile(caller);
  // A range of one value fixes the draw. The house gets 300, which the caller's three scores of at
  // most 100 can tie but not pass, so the visit ends on the losing screen and needs no keys for an
  // ending.
  session.config.HouseMin = session.config.HouseMax = 300;
  PlayGauntlet();
  WhenAsked(Showing("HOUSE WINS."), " ");
  VisitManor(session);
  const VirtualScreen screen = ScreenWhen("THE GAUNTLET: one strike");
  EXPECT_EQ(screen.Find("THE MANOR")->row, 1);
  const auto rules =
      screen.Find("THE GAUNTLET: one strike, one shell, one crab.  Beat the house's number.");
  ASSERT_TRUE(rules);
  EXPECT_EQ(rules->row, 15);
  EXPECT_EQ(screen.Fg(rules->column, 15), 11);
  const auto cost =
      screen.Find("3 tickets an attempt.  Lose, and the door stays open.  He can wait.");
  ASSERT_TRUE(cost);
  EXPECT_EQ(cost->row, 16);
  EXPECT_EQ(screen.Find("- press any key -")->row, 19);
}

// The house at its top: 300 ties the best possible total, and a tie loses.
TEST_F(ManorDoorTest, LosingSpendsTheTicketsAndCountsTheTryOnly) {
  PutOnFile(caller);
  session.config.HouseMin = session.config.HouseMax = 300;
  PlayGauntlet();
  WhenAsked(Showing("HOUSE WINS."), " ");
  VisitManor(session);
  const VirtualScreen screen = ScreenWhen("HOUSE WINS.");
  EXPECT_EQ(screen.Find("THE RECKONING")->row, 2);
  EXPECT_EQ(screen.Find("HOUSE'S TOTAL ....... 300")->row, 11);
  const auto verdict =
      screen.Find("HOUSE WINS.  \"The door stays open,\" he says.  \"It always has.\"");
  ASSERT_TRUE(verdict);
  EXPECT_EQ(verdict->row, 14);
  EXPECT_EQ(screen.Fg(verdict->column, 14), 12);
  EXPECT_EQ(screen.Find("Three tickets, another day.  He can wait.  You can practice.")->row, 15);
  TIslandPlayer p = Stored();
  EXPECT_EQ(p.TicketsUsed, 3);
  EXPECT_EQ(p.ManorTries, 1);
  EXPECT_FALSE(p.Finished);
  // Losing leaves the door open, so the next attempt costs tickets but no new wins. The
  // comparisons with caller below show that the Gauntlet's three events add nothing to booth
  // plays, wins, points or doubloons.
  EXPECT_TRUE(p.ManorOpen);
  EXPECT_EQ(p.Plays, caller.Plays) << "no booth counts";
  EXPECT_EQ(p.Wins, caller.Wins);
  EXPECT_EQ(p.CareerPoints, caller.CareerPoints);
  EXPECT_EQ(p.Doubloons, caller.Doubloons);
}

// The caller's total read off the reckoning of one run.
int TotalOf(const VirtualScreen& screen) {
  // The label is 22 characters long with its dots and last space, so column + 22 is the first
  // digit. Three characters hold a total up to 300, and stoi stops at the blank after a shorter
  // one: "85 " gives 85. Without a reckoning on the screen the result is -1, which fails the check
  // for a least total.
  const auto at = screen.Find("YOUR TOTAL .......... ");
  if (!at) return -1;
  return std::stoi(screen.Text(at->column + 22, at->row, 3));
}

TEST(GauntletTie, ATotalEqualToTheHousesLoses) {
  // One run against a house of 0 shows the total this seed and these keys make; the same run
  // against exactly that total loses, and one below wins.
  int total = -1;
  {
    // Each run gets a bench of its own instead of the fixture's, since the three runs must start
    // from the same seed and the same record to make the same total.
    ManorBench bench(11);
    bench.PutOnFile(ManorBench::ReadyCaller());
    bench.PlayGauntlet(false);
    bench.WhenAsked(Showing("THE RECKONING"), " ");
    EXPECT_TRUE(RunGauntlet(bench.session));
    total = TotalOf(bench.ScreenWhen("YOU BEAT THE HOUSE."));
  }
  // The lowest total is 45: 10 for the strike, 25 for a wrong shell and 10 for a crab that comes
  // last.
  ASSERT_GE(total, 45);
  for (const int house : {total, total - 1}) {
    ManorBench bench(11);
    bench.PutOnFile(ManorBench::ReadyCaller());
    bench.session.config.HouseMin = bench.session.config.HouseMax = house;
    bench.PlayGauntlet(false);
    bench.WhenAsked(Showing("THE RECKONING"), " ");
    // RunGauntlet returns true for a win. With a total of 180, say, a house of 180 must give false
    // and a house of 179 true.
    EXPECT_EQ(RunGauntlet(bench.session), house < total) << "house " << house;
    const VirtualScreen screen = bench.Screen();
    EXPECT_EQ(TotalOf(screen), total);
    EXPECT_EQ(screen.Contains("HOUSE WINS."), house == total);
  }
}

TEST_F(ManorDoorTest, TheHouseDrawsFromTheWidestRange) {
  PutOnFile(caller);
  // From INT_MIN to INT_MAX there are 2^32 values, a count that does not fit in an int. The result
  // of the run is left open; what matters is that a total is drawn and printed.
  session.config.HouseMin = INT_MIN;
  session.config.HouseMax = INT_MAX;
  PlayGauntlet(false);
  WhenAsked(Showing("THE RECKONING"), " ");
  RunGauntlet(session);
  EXPECT_TRUE(Screen().Contains("HOUSE'S TOTAL ....... "));
}

TEST_F(ManorDoorTest, TheStrikeOfAWeakSwingCountsTen) {
  PutOnFile(caller);
  When(Showing("ONE STRIKE"), " ");  // at once: the meter stands at 4 at most
  const int score = GauntletStrike(session);
  EXPECT_EQ(score, 10);
  const VirtualScreen screen = Screen();
  EXPECT_EQ(screen.Find("THE GAUNTLET - ONE STRIKE")->row, 1);
  EXPECT_EQ(screen.Find("A striker in the Manor's hall, ivory and rosewood.  One swing.")->row, 3);
  EXPECT_EQ(screen.Fg(38, 5), 14) << "the tower's bell";
}

TEST_F(ManorDoorTest, TheStrikesBellCountsAHundred) {
  PutOnFile(caller);
  // Here the key waits for the meter, unlike the weak swing above. A reading of 98 is already
  // enough for the full hundred.
  When(MeterShows(20, 100), " ");
  EXPECT_EQ(GauntletStrike(session), 100);
  const auto bell = Screen().Find("THE BELL.  Even here.");
  ASSERT_TRUE(bell);
  EXPECT_EQ(bell->row, 21);
}

// The pearl's shell as the Gauntlet draws it from a generator seeded alike: the shell, then
// seven swaps.
int PearlFor(uint64_t seed) {
  // The twin has to draw in the same order as GauntletShell: first the shell, then the swaps one
  // by one. A further draw in the game, or another number of swaps, would put the two out of step,
  // and the tests below would pick the wrong shell.
  common::Random twin(seed);
  int pearl = twin.Between(1, 3);
  for (int n = 0; n < 7; ++n) pearl = PearlAfterSwap(pearl, DrawSwap(twin));
  return pearl;
}

TEST_F(ManorDoorTest, TheShellScoresAHundredRight) {
  PutOnFile(caller);
  // Seeding comes right before the call, because a draw made in between would shift the sequence
  // PearlFor works out from the same seed.
  random.Seed(5);
  WhenAsked(Showing("Which shell?"), std::to_string(PearlFor(5)));
  EXPECT_EQ(GauntletShell(session), 100);
  const VirtualScreen screen = Screen();
  EXPECT_EQ(screen.Find("THE GAUNTLET - ONE SHELL")->row, 1);
  EXPECT_EQ(screen.Find("His hands.  Your eyes.  One call.  Right: 100.  Wrong: 25.")->row, 3);
  EXPECT_EQ(screen.Find("Which shell?  [1] [2] [3]")->row, 14);
  const auto right = screen.Find("The pearl.  He blinks.");
  ASSERT_TRUE(right);
  EXPECT_EQ(right->row, 16);
  EXPECT_EQ(screen.Fg(right->column, 16), 10);
}

TEST_F(ManorDoorTest, TheShellScoresTwentyFiveWrongAndShowsThePearl) {
  PutOnFile(caller);
  random.Seed(5);
  const int pearl = PearlFor(5);
  // This picks a neighbour that is a real shell but not the pearl's: 1 gives 2, 2 gives 3 and 3
  // gives 1.
  WhenAsked(Showing("Which shell?"), std::to_string(pearl % 3 + 1));
  EXPECT_EQ(GauntletShell(session), 25);
  const VirtualScreen screen = Screen();
  const auto wrong = screen.Find("Empty.  \"The house never blinks.\"");
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->row, 16);
  EXPECT_EQ(screen.Fg(wrong->column, 16), 12);
  EXPECT_EQ(screen.Cp437At(ShellColumn(pearl), 11), 248) << "all three lifted, the pearl shown";
}

TEST_F(ManorDoorTest, TheRaceEndsWithTheFirstCrabHomeAndScoresThePick) {
  PutOnFile(caller);
  // The winner is not fixed here, so both outcomes are accepted below and the checks follow the
  // score. Crab 4 runs on row 15, the last of the four lanes.
  WhenAsked(Showing("Pick [1-4]"), "4");
  const int score = GauntletRace(session);
  const VirtualScreen screen = Screen();
  EXPECT_EQ(screen.Find("THE GAUNTLET - ONE RACE")->row, 1);
  // Exactly one crab stands on the finish, at column 66.
  int home = 0;
  for (const int row : {9, 11, 13, 15}) home += screen.Cp437At(66, row) == 234;
  EXPECT_EQ(home, 1);
  if (score == 100) {
    EXPECT_TRUE(screen.Contains("YOURS.  The carpet will never recover."));
    EXPECT_EQ(screen.Cp437At(66, 15), 234);
  } else {
    EXPECT_TRUE(screen.Contains("takes it.  " + std::to_string(score) + " for the effort."));
    // A losing pick scores 10 plus 25 for each crab behind it. With another crab home, at most two
    // can be behind, which gives 10, 35 or 60.
    EXPECT_EQ((score - 10) % 25, 0);
  }
}

}  // namespace
}  // namespace island
