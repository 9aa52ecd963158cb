// The milestones: what makes each due, their fixed order, their screens, each saved before
// it shows.
#include "island/booths/milestones.h"

#include <gtest/gtest.h>

#include "doorkit/session_end.h"
#include "island/files/player_rules.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

// The base player for the cases: ashore in act one with no wins, SALT, relit booths or pockets
// set, so whatever falls due comes from what a case adds.
TIslandPlayer Arrived() {
  TIslandPlayer p;
  p.Act = 1;
  p.NextStory = 1;
  return p;
}

TEST(Milestones, EachIsDueOnItsOwnConditions) {
  const TConfig config;  // ROCKWINS 3, MANORWINS 12, ACT2DAYS 8, ACT2RELIT 3
  // set is a plain function pointer, so the lambdas in the table may capture nothing. The days
  // ashore are passed beside the player because DueMilestone takes them as an argument of their
  // own.
  struct TCase {
    const char* what;
    void (*set)(TIslandPlayer&);
    int daysAshore;
    TMilestone due;
  };
  const TCase cases[] = {
      {"nothing yet", [](TIslandPlayer&) {}, 0, kNoMilestone},
      {"two Striker wins", [](TIslandPlayer& p) { p.Wins[0] = 2; }, 0, kNoMilestone},
      {"three Striker wins", [](TIslandPlayer& p) { p.Wins[0] = 3; }, 0, kRockslideShifts},
      {"the slide already gone",
       [](TIslandPlayer& p) {
         // Nine wins are well past the three needed, so only the shifted flag keeps the slide from
         // falling due again.
         p.Wins[0] = 9;
         p.RockslideShifted = 1;
       },
       0, kNoMilestone},
      {"SALT 3", [](TIslandPlayer& p) { p.Salt = 3; }, 0, kSmellItComing},
      {"SALT 3 with the chart",
       [](TIslandPlayer& p) {
         // The tide chart in the pocket is itself the mark that this milestone has been given.
         p.Salt = 3;
         AddPocket(p, kTideChart);
       },
       0, kNoMilestone},
      {"six relit", [](TIslandPlayer& p) { p.Relit.fill(1); }, 0, kIslandLit},
      {"boats: all conditions",
       [](TIslandPlayer& p) {
         // Three relit booths, the gulls' message and eight days each sit exactly on their limit.
         // The three cases after this one take away one condition at a time.
         p.Relit = {1, 1, 1, 0, 0, 0};
         SetStory(p, kGullsMessage);
       },
       8, kBoatsInTheFog},
      {"boats: a day too soon",
       [](TIslandPlayer& p) {
         p.Relit = {1, 1, 1, 0, 0, 0};
         SetStory(p, kGullsMessage);
       },
       7, kNoMilestone},
      {"boats: no gulls' message", [](TIslandPlayer& p) { p.Relit = {1, 1, 1, 0, 0, 0}; }, 8,
       kNoMilestone},
      {"boats: two relit",
       [](TIslandPlayer& p) {
         p.Relit = {1, 1, 0, 0, 0, 0};
         SetStory(p, kGullsMessage);
       },
       8, kNoMilestone},
      {"the Manor door",
       [](TIslandPlayer& p) {
         p.Act = 2;
         // Six Striker wins would also make the rockslide due, and it comes earlier in the order.
         // The flag takes it out of the way, so that 6 + 6 = 12 wins can show the Manor door.
         p.RockslideShifted = 1;
         SetStory(p, kTroupeToldAll);
         p.Wins = {6, 6, 0, 0, 0, 0};
       },
       0, kManorDoorOpen},
      {"the Manor door: eleven wins",
       [](TIslandPlayer& p) {
         p.Act = 2;
         SetStory(p, kTroupeToldAll);
         // Wins are summed over the booths: 2 + 9 = 11, one short of MANORWINS.
         p.Wins = {2, 9, 0, 0, 0, 0};
         p.RockslideShifted = 1;
       },
       0, kNoMilestone},
      {"the Manor door: season finished",
       [](TIslandPlayer& p) {
         p.Act = 3;
         // The wins and the story flag that open the door in act two are all here, yet nothing is
         // due once the season is finished.
         p.Finished = 1;
         SetStory(p, kTroupeToldAll);
         p.Wins = {6, 6, 0, 0, 0, 0};
         p.RockslideShifted = 1;
       },
       0, kNoMilestone},
  };
  for (const TCase& c : cases) {
    TIslandPlayer p = Arrived();
    c.set(p);
    EXPECT_EQ(DueMilestone(p, config, c.daysAshore), c.due) << c.what;
  }
}

TEST(Milestones, MarksMakeThemNeverDueAgainAndMoveTheAct) {
  const TConfig config;
  TIslandPlayer p = Arrived();
  // Everything is made ready at once, so the order that comes out is the order DueMilestone itself
  // keeps and not the order in which conditions were met.
  p.Wins = {6, 6, 0, 0, 0, 0};
  p.Salt = 3;
  p.Relit.fill(1);
  SetStory(p, kGullsMessage);
  SetStory(p, kTroupeToldAll);
  std::vector<TMilestone> order;
  // The loop ends only because MarkMilestone makes each milestone no longer due. A mark that
  // failed to do so would return the same milestone for ever.
  for (TMilestone m = DueMilestone(p, config, 8); m != kNoMilestone;
       m = DueMilestone(p, config, 8)) {
    MarkMilestone(p, m);
    order.push_back(m);
  }
  EXPECT_EQ(order, (std::vector<TMilestone>{kRockslideShifts, kSmellItComing, kIslandLit,
                                            kBoatsInTheFog, kManorDoorOpen}));
  // The boats move the act from 1 to 2 and the Manor door moves it on to 3.
  EXPECT_EQ(p.Act, 3);
  EXPECT_TRUE(p.ManorOpen);
  EXPECT_TRUE(HasStory(p, kActTwoBegun));
  EXPECT_TRUE(HasPocket(p, kTideChart));
  EXPECT_TRUE(HasPocket(p, kWorkLights));
  EXPECT_TRUE(p.RockslideShifted);
}

class MilestoneScreens : public CallerTest {};

TEST_F(MilestoneScreens, TwoAtOnceShowInOrderEachSavedBeforeItShows) {
  // The sixth relight that also reaches ACT2RELIT: the island lit, then the boats.
  TIslandPlayer& p = session.player;
  p.Relit.fill(1);
  SetStory(p, kGullsMessage);
  // With no days to wait, the boats are due on the fixture's first day. Six relit booths cover
  // both the island lit and ACT2RELIT.
  session.config.Act2Days = 0;
  session.MusicOn = true;
  // One key for each of the two screens. ScreenAtKey(0) and ScreenAtKey(1) are the screens as
  // those keys were read.
  Press("  ");
  RunMilestones(session);
  const auto first = ScreenAtKey(0);
  EXPECT_TRUE(first.Contains("* THE ISLAND IS LIT *"));
  EXPECT_EQ(first.Fg(8, 6), 14) << "the box";
  // 201 is the double-line top left corner in code page 437. Its colour belongs to the milestone:
  // 14 for the island lit, 13 for the boats.
  EXPECT_EQ(first.Cp437At(8, 6), 201);
  EXPECT_TRUE(first.Contains("A string of work lights hangs at your camp.  You earned it."));
  EXPECT_TRUE(first.Contains("- press any key -"));
  const auto second = ScreenAtKey(1);
  EXPECT_TRUE(second.Contains("* BOATS IN THE FOG *"));
  EXPECT_EQ(second.Fg(8, 6), 13);
  const auto row13 = second.Find("THE WINTER QUARTERS are not empty anymore.");
  ASSERT_TRUE(row13);
  EXPECT_EQ(row13->row, 13);
  EXPECT_EQ(second.Fg(row13->column, 13), 11);
  EXPECT_EQ(second.Find("south of the orchard.  they know your name.")->row, 15);
  // One tune for each milestone, in the order of the screens.
  EXPECT_EQ(Music(), (std::vector<std::string>{
                         "T200O4L32CDEFGAB>CDEL8G",
                         "T180O5L16C<BB-AA-GG-FL8EL16E-DL8D-L16CO4BB-AL8A-L16GG-L8F"}));
  const TIslandPlayer stored = StoredPlayers()[0];
  EXPECT_TRUE(HasPocket(stored, kWorkLights));
  EXPECT_EQ(stored.Act, 2);
}

TEST_F(MilestoneScreens, AHangUpOnTheFirstScreenKeepsItsMilestone) {
  TIslandPlayer& p = session.player;
  p.Relit.fill(1);
  SetStory(p, kGullsMessage);
  session.config.Act2Days = 0;
  // No key is scripted, so the first wait for one ends the session by throwing SessionEnd out of
  // RunMilestones.
  terminal.HangUpWhenDone(true);
  EXPECT_THROW(RunMilestones(session), doorkit::SessionEnd);
  EXPECT_TRUE(Screen().Contains("* THE ISLAND IS LIT *"));
  const TIslandPlayer stored = StoredPlayers()[0];
  EXPECT_TRUE(HasPocket(stored, kWorkLights));
  // Milestones are marked and saved one at a time. Marking both before the first screen would
  // store act 2 here, and the caller would never see the boats.
  EXPECT_EQ(stored.Act, 1) << "the boats come on the next check";
}

TEST_F(MilestoneScreens, TheBoatsShowTheBoatsAndTheManorTheManor) {
  // ShowMilestone is called directly, so no player state has to make these due. colour is that of
  // the box, while the title is 15 on each screen.
  const struct {
    TMilestone milestone;
    const char* title;
    int colour;
    const char* closing;
    int closingRow;
  } cases[] = {
      {kRockslideShifts, "* THE ROCKSLIDE SHIFTS *", 14,
       "The path to THE LIGHTHOUSE is open.  (Otto taught you that.)", 13},
      {kSmellItComing, "* YOU CAN SMELL IT COMING *", 11,
       "Tomorrow's tide shows on the map.  (six SALT: the week.)", 14},
      {kManorDoorOpen, "* THE MANOR DOOR IS OPEN *", 12,
       "North of Song Hollow.  When you're ready.  (nobody ever is.)", 14},
      {kBoatsInTheFog, "* BOATS IN THE FOG *", 13, "THE WINTER QUARTERS are not empty anymore.",
       13},
  };
  // The four screens are drawn one after another in the same session, so text left from the one
  // before would show up in these checks.
  for (const auto& c : cases) {
    Press(" ");
    ShowMilestone(session, c.milestone);
    const auto s = Screen();
    const auto title = s.Find(c.title);
    ASSERT_TRUE(title) << c.title;
    EXPECT_EQ(title->row, 8);
    EXPECT_EQ(s.Fg(title->column, 8), 15);
    EXPECT_EQ(s.Fg(72, 17), c.colour) << c.title;
    ASSERT_TRUE(s.Find(c.closing)) << c.title;
    EXPECT_EQ(s.Find(c.closing)->row, c.closingRow);
    EXPECT_EQ(s.Find("- press any key -")->row, 20);
    // 186 is the double vertical line. The right border must be whole between the corners on rows
    // 6 and 17, which fails if a body line runs over column 72.
    for (int row = 7; row <= 16; ++row) EXPECT_EQ(s.Cp437At(72, row), 186) << c.title << row;
    EXPECT_EQ(s.Text(56, 23, 4), "eggs");
  }
}

}  // namespace
}  // namespace island
