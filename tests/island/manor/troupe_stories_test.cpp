// The troupe's stories and the wagons between them, as the caller sees them.
#include <gtest/gtest.h>

#include "island/files/player_rules.h"
#include "island/manor/manor.h"
#include "island/map/hand_offs.h"
#include "island/map/regions.h"
#include "island/shell/calendar.h"
#include "tests/island/manor/manor_bench.h"

namespace island {
namespace {

// Runs the troupe's stories and the visit to the wagons on a test terminal, and checks both the
// screen the caller sees and the player record left behind. A test adjusts caller, Start hands it
// to PutOnFile, and Tell queues the key presses before it calls TellTroupeStory. That order
// matters: the story asks for keys while it runs, and changes made to caller after Start would
// miss the file. Stored shows what was saved, while session.player is read or changed directly
// where the file does not matter.
class TroupeTest : public ManorTest {
 protected:
  // Every test begins with story 1 due: act 2, told-all flag clear, Manor shut. A test that needs
  // another story changes NextStory before Start.
  TroupeTest() {
    TIslandPlayer p = ReadyCaller();
    ClearStory(p, kTroupeToldAll);
    p.Act = 2;
    p.ManorOpen = 0;
    p.NextStory = 1;
    caller = p;
  }
  void Start() { PutOnFile(caller); }
  // Tells the story due, pressing what its screen asks.
  void Tell(std::string keys = " ") {
    // One answer is queued per character, so "1 " answers a question and then the closing key. The
    // default single blank suits a story that asks nothing.
    for (char key : keys) WhenAsked(AnyScreen(), std::string(1, key));
    TellTroupeStory(session);
  }
  TIslandPlayer caller;
};

TEST_F(TroupeTest, AStoryIsDueFromActTwoInItsRegionUntilAllAreTold) {
  TIslandPlayer p = caller;
  EXPECT_TRUE(TroupeStoryDue(p, kWinterQuarters));
  EXPECT_FALSE(TroupeStoryDue(p, kGullRocks));
  // Story 2 belongs to GULL ROCKS, which was refused a moment ago for story 1, so the region asked
  // about must match NextStory.
  p.NextStory = 2;
  EXPECT_TRUE(TroupeStoryDue(p, kGullRocks));
  p.Act = 1;
  EXPECT_FALSE(TroupeStoryDue(p, kGullRocks));
  p.Act = 2;
  // The stories run from 1 to 8, and 9 means that none is left.
  p.NextStory = 9;
  EXPECT_FALSE(TroupeStoryDue(p, kWinterQuarters));
  p.NextStory = 8;
  SetStory(p, kTroupeToldAll);
  EXPECT_FALSE(TroupeStoryDue(p, kWinterQuarters));
}

TEST_F(TroupeTest, TheFirstStoryCellByCell) {
  Start();
  Tell();
  const VirtualScreen screen = ScreenWhen("story 1 of 8");
  const auto heading = screen.Find("THE SHOW, ON THE ISLAND");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->row, 1);
  EXPECT_EQ(screen.Cp437At(heading->column - 2, 1), 15);  // the suns, one blank apart
  // The heading is 23 characters long, so its last letter is at column + 22, the blank at + 23 and
  // the sun at + 24.
  EXPECT_EQ(screen.Cp437At(heading->column + 24, 1), 15);
  EXPECT_EQ(screen.Fg(heading->column, 1), 15);
  const auto count = screen.Find("story 1 of 8");
  EXPECT_EQ(count->row, 2);
  // The text has 12 characters: (80 - 12) / 2 = 34 blanks go before it, so it starts in column 35.
  EXPECT_EQ(count->column, 35);  // centred
  EXPECT_EQ(screen.Fg(35, 2), 8);
  const auto headline = screen.Find("THE TROUPE  -  boats in the fog");
  ASSERT_TRUE(headline);
  EXPECT_EQ(headline->row, 4);
  EXPECT_EQ(screen.Fg(headline->column, 4), 13);
  for (int column = 4; column <= 77; ++column) {
    EXPECT_EQ(screen.Cp437At(column, 5), 196) << column;
    EXPECT_EQ(screen.Fg(column, 5), 8);
  }
  EXPECT_EQ(screen.Cp437At(78, 5), 32) << "74 lines, no more";
  EXPECT_EQ(screen.Find("They came out of the fog")->column, 4);
  EXPECT_EQ(screen.Fg(4, 7), 7);   // narration
  EXPECT_EQ(screen.Fg(4, 10), 3);  // speech
  EXPECT_EQ(screen.Find("- press any key -")->row, 21);
  EXPECT_FALSE(screen.Contains("the fish")) << "no Bubbles, no line about him";
  const TIslandPlayer p = Stored();
  // Telling a story both moves NextStory on and stamps the date; the stamp is what holds back a
  // second story on the same day.
  EXPECT_EQ(p.NextStory, 2);
  EXPECT_EQ(p.LastStoryDate, IslandDate(session));
}

TEST_F(TroupeTest, OneStoryADayAndTheWagonsOtherwiseWithNothingChanged) {
  Start();
  Tell();
  const TIslandPlayer after = Stored();
  // The date has not moved since the first story, so this visit gets the wagons instead, and the
  // record must match the copy taken before it.
  Tell();
  const VirtualScreen screen = Screen();
  EXPECT_EQ(screen.Find("THE WAGONS")->row, 2);
  EXPECT_EQ(screen.Find("Lanterns out, curtains drawn.  One story a day - Otto's law, and")->row,
            5);
  EXPECT_EQ(screen.Find("- press any key -")->row, 11);
  EXPECT_EQ(Stored().NextStory, after.NextStory);
  EXPECT_EQ(Stored().LastStoryDate, after.LastStoryDate);
  // The next island day, the next story.
  clock.SetLocalNow({2026, 9, 5, 10, 0, 0});
  session.player.NextStory = 1;  // told again for the test: the date alone decides
  Tell();
  EXPECT_TRUE(Screen().Contains("story 1 of 8"));
}

TEST_F(TroupeTest, InTourModeEveryVisitTellsTheNextStory) {
  session.TourMode = true;
  // A tour sets the session's player directly and puts nothing on file, so the result below is
  // read from session.player and not from Stored.
  session.player = caller;
  Tell();
  Tell("1 ");  // Otto asks, then the key
  EXPECT_TRUE(Screen().Contains("story 2 of 8"));
  // Two stories told on one date take NextStory from 1 to 3, so the daily limit does not hold in a
  // tour.
  EXPECT_EQ(session.player.NextStory, 3);
}

TEST_F(TroupeTest, OttosSecondAnswerGivesNerve) {
  caller.NextStory = 2;
  caller.Nerve = 4;
  Start();
  // Each key is tied to the text it answers, so the 2 is pressed at Otto's choice and the blank
  // only once the reward shows.
  WhenAsked(Showing("[2] \"Does the Barker know?\""), "2");
  WhenAsked(Showing("+1 NERVE."), " ");
  TellTroupeStory(session);
  const VirtualScreen screen = Screen();
  EXPECT_EQ(screen.Find("+1 NERVE.")->row, 18);
  EXPECT_FALSE(screen.Contains("Who stayed?")) << "the reply replaces the choice";
  EXPECT_EQ(Stored().Nerve, 5);
}

TEST_F(TroupeTest, CallieLeavesTheOrganAndTheClapGivesCharmBelowTen) {
  caller.NextStory = 7;
  // Charm starts at 10, where the clap no longer pays. The organ must still be handed over, so the
  // gift does not hang on the reward.
  caller.Charm = 10;
  Start();
  Tell();
  EXPECT_FALSE(Screen().Contains("+1 CHARM."));
  EXPECT_TRUE(HasPocket(Stored(), kReedOrgan));
  EXPECT_EQ(Stored().Charm, 10);
}

TEST_F(TroupeTest, TheLastStorySetsTheFlagAndNoMoreAreTold) {
  caller.NextStory = 8;
  Start();
  Tell();
  const VirtualScreen screen = Screen();
  const auto told = screen.Find("THE STORY IS TOLD.  The house counts wins now.  So do the gulls.");
  ASSERT_TRUE(told);
  EXPECT_EQ(told->row, 19);
  EXPECT_EQ(screen.Fg(4, 19), 13);
  const TIslandPlayer p = Stored();
  EXPECT_TRUE(HasStory(p, kTroupeToldAll));
  // NextStory passes the last story as the flag is set, so both now say that nothing more is due.
  EXPECT_EQ(p.NextStory, 9);
  EXPECT_FALSE(TroupeStoryDue(p, kWinterQuarters));
}

TEST_F(TroupeTest, TheWinterQuartersCountTheWinsUntilTheDoorOpens) {
  session.config.ManorWins = 12;
  // The wins are summed over the whole array: 4 + 4 = 8, against the 12 the config asks for.
  caller.Wins = {4, 4, 0, 0, 0, 0};
  Start();
  WhenAsked(AnyScreen(), " ");
  VisitWinterQuarters(session);
  VirtualScreen screen = Screen();
  const auto count =
      screen.Find("MARGUERITE: \"12 wins, the house said.  You're at 8.  Go PLAY.\"");
  ASSERT_TRUE(count) << screen.Dump();
  EXPECT_EQ(count->row, 6);
  EXPECT_EQ(screen.Fg(count->column, 6), 11);
  EXPECT_EQ(screen.Find("- press any key -")->row, 17);

  // The wins still stand at 8, so it is ManorOpen that changes the troupe's words.
  session.player.ManorOpen = 1;
  WhenAsked(AnyScreen(), " ");
  VisitWinterQuarters(session);
  EXPECT_TRUE(Screen().Contains("The door's open.  We'll be here when you're back.  WHEN."));

  // ManorOpen stays set here, which shows that Finished is the stronger of the two: the farewell
  // replaces the open-door line.
  session.player.Finished = 1;
  WhenAsked(AnyScreen(), " ");
  VisitWinterQuarters(session);
  screen = Screen();
  EXPECT_EQ(screen.Find("The troupe sailed at dawn.  You have the keys.")->row, 7);
  EXPECT_FALSE(screen.Contains("MARGUERITE"));
}

}  // namespace
}  // namespace island
