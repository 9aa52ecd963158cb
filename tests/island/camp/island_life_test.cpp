// Beachcombing, the wreck's hold, the gulls and the roost: what each pays, the rolls they make,
// the feathers and the hat, and each daily rule across a change of island day by a pushed
// calendar.
#include <gtest/gtest.h>

#include <string>

#include "island/camp/camp.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/map/regions.h"
#include "island/map/walk_screen.h"
#include "island/shell/calendar.h"
#include "tests/island/camp/camp_checks.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

using testsupport::VirtualScreen;

// Plays the daily finds through the session and reads the results from the walk messages, the
// stored record and the captured screens. The calendar starts on 4 September, a day of low water.
class IslandLife : public CallerTest {
 protected:
  // Counts from the starting day and does not add up: 1, then 3, then 6 give 5, 7 and 10
  // September. The save comes first because the load reads the record back, and changes made only
  // in memory would be lost.
  void PushDays(int days) {
    SavePlayer(session);
    session.PushDays = days;
    LoadOrCreatePlayer(session, "Pat");
  }
  // The check must make the same draws, in the same order, as the call under test. && keeps them
  // in step, since a later draw is made only when the earlier ones fit. Call this right before the
  // action, as a draw in between would shift the rest.
  void Seed(const std::function<bool(common::Random&)>& check) {
    session.random.Seed(SeedWhere(check));
  }
  const std::string& Line1() const { return session.Walk.MessageLine1; }
  const std::string& Line2() const { return session.Walk.MessageLine2; }
  // The live glint's cell in the region today.
  std::pair<int, int> LiveGlint(int region) {
    // Cells count from 1, so {0, 0} can stand for no live glint.
    for (int row = 1; row <= 13; ++row) {
      for (int column = 1; column <= 37; ++column) {
        if (IsLiveGlint(session, region, column, row)) return {column, row};
      }
    }
    return {0, 0};
  }
};

TEST_F(IslandLife, AGlintIsCombedOnceADayAndComesBackTheNextDay) {
  // The three draws are the amount, the feather and the bottle. The last two are kept high so that
  // both miss.
  Seed([](common::Random& r) {
    return r.Below(4) == 2 && r.Below(100) >= 15 && r.Below(100) >= 20;
  });
  const auto [column, row] = LiveGlint(kStrand);
  ASSERT_NE(column, 0);
  CombGlint(session, kStrand);
  EXPECT_EQ(Line1(), "You comb the wrack line.  10 doubloons, sand-dulled and real.");  // (2+3)*2
  EXPECT_EQ(Line2(), "");
  const TIslandPlayer stored = StoredPlayers()[0];
  EXPECT_EQ(stored.Doubloons, 10);
  EXPECT_TRUE(DoneToday(stored, kStrand));
  EXPECT_FALSE(IsLiveGlint(session, kStrand, column, row));
  // The whole region is searched again: combing must not bring up a second glint elsewhere on the
  // same day.
  EXPECT_EQ(LiveGlint(kStrand).first, 0);

  PushDays(1);  // a new island day: the glint has moved on and is live again
  EXPECT_FALSE(DoneToday(session.player, kStrand));
  EXPECT_NE(LiveGlint(kStrand), std::make_pair(column, row));
  EXPECT_NE(LiveGlint(kStrand).first, 0);
}

// The purse on row 4 shows the doubloons with the message that brought them.
TEST_F(IslandLife, TheCombedDoubloonsShowAtOnce) {
  Seed([](common::Random& r) {
    return r.Below(4) == 2 && r.Below(100) >= 15 && r.Below(100) >= 20;
  });
  // 95 + 10 = 105 takes the purse from two digits to three, so a redraw that kept the old width
  // would be caught.
  session.player.Doubloons = 95;
  // The walking screen has to be up first, because the comb is expected to change the purse on it
  // without a full redraw by the test.
  DrawWalkScreen(session);
  EXPECT_EQ(Screen().Text(18, 4, 14), "doubloons: 95 ");
  CombGlint(session, kStrand);
  const VirtualScreen s = Screen();
  EXPECT_EQ(s.Text(4, 19, 61), "You comb the wrack line.  10 doubloons, sand-dulled and real.");
  EXPECT_EQ(s.Text(18, 4, 14), "doubloons: 105");
  EXPECT_EQ(s.Fg(18, 4), 6);
}

// Messages longer than their row go on at a word on the rows below, every word kept.
TEST_F(IslandLife, LongMessagesWrapAtAWord) {
  DrawWalkScreen(session);
  Seed([](common::Random& r) { return r.Below(100) < 20; });
  VisitGulls(session);
  VirtualScreen s = Screen();
  // A message row is 75 columns wide, from column 4 to 78. "hear" would not fit, so the break
  // comes before it and the rest of the row is blank.
  EXPECT_EQ(s.Text(4, 19, 75),
            "kraa.  kraa.  (they are saying something.  more CHARM or SALT and you'd    ");
  EXPECT_EQ(s.Text(4, 20, 10), "hear it.) ");
  // The wrapped part keeps colour 11 of the first message. The second message starts on the next
  // free row in colour 3.
  EXPECT_EQ(s.Fg(4, 20), 11);
  EXPECT_EQ(s.Text(4, 21, 21), "  (a feather drops.) ");
  EXPECT_EQ(s.Fg(6, 21), 3);

  // Without the lamp oil the dive makes no doubloon roll, so its first draw is the one for a
  // bottle, and 30 or more misses.
  Seed([](common::Random& r) { return r.Below(100) >= 30; });
  DiveHold(session);  // 4 September: low water, the lamp oil
  s = Screen();
  EXPECT_EQ(s.Text(4, 19, 75),
            "In the hold, dry somehow: a CAN OF LAMP OIL, sealed with wax.  The keeper  ");
  // The blank after each shorter text shows that the gulls' message was wiped from these rows.
  EXPECT_EQ(s.Text(4, 20, 12), "needs this. ");
  EXPECT_EQ(s.Fg(4, 20), 11);
  EXPECT_EQ(s.Text(4, 21, 48), "A low-tide dive into the Royal James.  +1 SALT. ");
  EXPECT_EQ(s.Fg(4, 21), 3);
  EXPECT_EQ(s.Text(4, 22, 10), std::string(10, ' '));
}

TEST_F(IslandLife, WhatAGlintPays) {
  TIslandPlayer p;
  p.Salt = 4;
  AddPocket(p, kFishSmoker);
  SetStory(p, kBubblesFound);
  // Low tide, SALT 4, a fish smoker, the tide pools after Bubbles: 12 to 18.
  EXPECT_EQ(GlintDoubloons(p, 0, true, kTidePools), 12);
  // Low tide doubles the roll plus 3, and the extras are added afterwards: (3 + 3) * 2 + 6 = 18.
  // Of those 6, the tide pools bring 2, so the Strand pays 16. Away from low tide it is 3 + 3 + 6
  // = 12.
  EXPECT_EQ(GlintDoubloons(p, 3, true, kTidePools), 18);
  EXPECT_EQ(GlintDoubloons(p, 3, true, kStrand), 16);
  EXPECT_EQ(GlintDoubloons(p, 3, false, kTidePools), 12);
  // A new player has no extras, and the tide pools add nothing before Bubbles is found: 0 + 3 = 3.
  EXPECT_EQ(GlintDoubloons(TIslandPlayer{}, 0, false, kTidePools), 3);
}

// The seventh feather makes the hat, and that comb rolls for no bottle.
TEST_F(IslandLife, TheSeventhFeatherMakesAHatAndNoBottle) {
  TIslandPlayer& p = session.player;
  p.Feathers = 6;
  p.Charm = 10;
  p.Luck = 10;
  // A seed whose third draw would have found a bottle.
  const uint64_t seed = SeedWhere(
      [](common::Random& r) { return r.Below(4) == 0 && r.Below(100) < 35 && r.Below(100) < 40; });
  session.random.Seed(seed);
  // A second generator on the same seed makes just the amount and feather draws. If the comb had
  // made a third, the two would be one draw apart at the final comparison.
  common::Random shadow(seed);
  shadow.Below(4);
  shadow.Below(100);
  CombGlint(session, kStrand);
  EXPECT_EQ(Line1(), "You comb the wrack line.  6 doubloons, sand-dulled and real.  A feather.");
  EXPECT_EQ(Line2(), "Seven feathers.  You make a hat.  The gulls find this hilarious.");
  const TIslandPlayer stored = StoredPlayers()[0];
  EXPECT_EQ(stored.Feathers, 7);
  EXPECT_TRUE(HasPocket(stored, kFeatherHat));
  EXPECT_EQ(stored.Bottles, 0);
  EXPECT_EQ(session.random.Below(100), shadow.Below(100));  // the bottle roll was never made
}

TEST_F(IslandLife, FeathersStopAt255AndAnyCountFromSevenMakesTheHat) {
  TIslandPlayer& p = session.player;
  // A feather is found at the ceiling: the count stays at 255 and the hat is still made, so the
  // hat cannot depend on reaching exactly seven.
  p.Feathers = 255;
  p.Charm = 10;
  // Below(4) >= 0 is true for each value; it is there to use up the amount draw, so that the next
  // one lines up with the feather roll.
  Seed([](common::Random& r) { return r.Below(4) >= 0 && r.Below(100) < 35; });
  CombGlint(session, kStrand);
  EXPECT_EQ(p.Feathers, 255);
  EXPECT_TRUE(HasPocket(p, kFeatherHat));

  p.Feathers = 9;  // gulls' gifts past seven, without a hat: no feather this time
  // Emptying the pockets takes the hat away again, and clearing the day's flags allows a second
  // comb without a change of day.
  p.Pockets = 0;
  p.TodayFlags = 0;
  Seed([](common::Random& r) { return r.Below(4) >= 0 && r.Below(100) >= 35; });
  CombGlint(session, kStrand);
  EXPECT_EQ(p.Feathers, 9);
  EXPECT_TRUE(HasPocket(p, kFeatherHat));
  EXPECT_EQ(Line2(), "Seven feathers.  You make a hat.  The gulls find this hilarious.");
}

TEST_F(IslandLife, ALowTideCombFindsTheLowestMissingBottle) {
  TIslandPlayer& p = session.player;
  p.Luck = 10;
  // Bottle 0 is already held, so the lowest one missing is number 1.
  AddBottle(p, 0);
  Seed(
      [](common::Random& r) { return r.Below(4) >= 0 && r.Below(100) >= 15 && r.Below(100) < 40; });
  Press("  ");
  CombGlint(session, kStrand);
  // The find is shown on the walking screen for 900 ms before the letter covers it, so it has to
  // be read from that pause and not from the final screen.
  const VirtualScreen found = ScreenAtPause(900);
  EXPECT_EQ(found.Text(4, 20, 42), "And - green glass, half buried.  A bottle.");
  EXPECT_TRUE(ScreenAtKey(0).Contains("A BOTTLE, CORKED, WITH A LETTER INSIDE"));
  EXPECT_TRUE(HasBottle(StoredPlayers()[0], 1));
  EXPECT_EQ(BottleCount(p), 2);
  EXPECT_TRUE(Screen().Contains("THE STRAND"));  // the walking screen again

  // One bit for each of the twelve bottles. The seed still gives a winning roll, but there is
  // nothing left to find and no second line appears.
  p.Bottles = 0xFFF;  // all twelve: the roll finds nothing
  p.TodayFlags = 0;
  Seed(
      [](common::Random& r) { return r.Below(4) >= 0 && r.Below(100) >= 15 && r.Below(100) < 40; });
  CombGlint(session, kStrand);
  EXPECT_EQ(Line2(), "");
}

TEST_F(IslandLife, NoBottleRollAwayFromLowTide) {
  session.player.Luck = 10;
  PushDays(1);  // slack water
  // At low tide the third draw would find a bottle with LUCK 10. At slack water it must not count,
  // and the amount is not doubled: 3 + 3 = 6.
  Seed(
      [](common::Random& r) { return r.Below(4) == 3 && r.Below(100) >= 15 && r.Below(100) < 40; });
  CombGlint(session, kStrand);
  EXPECT_EQ(Line1(), "You comb the wrack line.  6 doubloons, sand-dulled and real.");
  EXPECT_EQ(session.player.Bottles, 0);
}

TEST_F(IslandLife, TheHoldOnceADayAtLowTide) {
  PushDays(1);  // slack water
  DiveHold(session);
  EXPECT_EQ(Line1(), "The hold is under three feet of green water.  Come back at LOW tide.");
  EXPECT_FALSE(HasPocket(session.player, kLampOil));

  PushDays(3);  // 7 September, low water: the lamp oil and a SALT point
  Seed([](common::Random& r) { return r.Below(100) >= 30; });
  DiveHold(session);
  EXPECT_EQ(
      Line1(),
      "In the hold, dry somehow: a CAN OF LAMP OIL, sealed with wax.  The keeper needs this.");
  EXPECT_EQ(Line2(), "A low-tide dive into the Royal James.  +1 SALT.");
  TIslandPlayer stored = StoredPlayers()[0];
  EXPECT_TRUE(HasPocket(stored, kLampOil));
  EXPECT_EQ(stored.Salt, 1);
  // The day's dive is spent, so this one is turned away even though the water is still low.
  DiveHold(session);
  EXPECT_EQ(Line1(), "The hold gave what it had for today.  The tide will bring more.");

  PushDays(6);  // 10 September, low water again: doubloons, and the day's SALT again
  // With the lamp oil already in the pocket the dive pays doubloons, which puts a Below(11) draw
  // ahead of the bottle roll.
  Seed([](common::Random& r) { return r.Below(11) == 10 && r.Below(100) >= 30; });
  DiveHold(session);
  EXPECT_EQ(Line1(), "You go down into the dark and come up with 21 doubloons and a cough.");
  EXPECT_EQ(Line2(), "A low-tide dive into the Royal James.  +1 SALT.");
  stored = StoredPlayers()[0];
  EXPECT_EQ(stored.Doubloons, 21);  // 10 + 10 + SALT 1
  // The payment above used SALT as it stood before this dive. Had the new point been added first,
  // it would have been 22.
  EXPECT_EQ(stored.Salt, 2);
}

TEST_F(IslandLife, TheHoldSometimesGivesUpABottle) {
  // Holding the lamp oil puts the dive on the doubloon branch, so the seed has to allow for the
  // amount draw before the bottle.
  AddPocket(session.player, kLampOil);
  Seed([](common::Random& r) { return r.Below(11) >= 0 && r.Below(100) < 30; });
  Press("  ");
  DiveHold(session);
  // The first wait is the pause on the dive's message before the letter opens, longer than the 900
  // ms after a glint.
  EXPECT_EQ(terminal.waits.front().Ms, 1200);
  EXPECT_TRUE(HasBottle(StoredPlayers()[0], 0));
}

TEST_F(IslandLife, TheGullsBeforeTheirMessageAndTheNestOnceADay) {
  Seed([](common::Random& r) { return r.Below(100) < 20; });
  VisitGulls(session);
  EXPECT_EQ(Line1(),
            "kraa.  kraa.  (they are saying something.  more CHARM or SALT and you'd hear it.)");
  EXPECT_EQ(Line2(), "  (a feather drops.)");
  EXPECT_EQ(StoredPlayers()[0].Feathers, 1);
  // The gulls can be visited again the same day, but the nest gives nothing more.
  VisitGulls(session);
  EXPECT_EQ(Line2(), "");
  EXPECT_EQ(session.player.Feathers, 1);

  PushDays(1);  // the nest again, and this time doubloons
  // Set after the change of day, which reloads the player. At CHARM 2 and SALT 2 the cries turn
  // into words.
  session.player.Charm = 2;
  session.player.Salt = 2;
  Seed(
      [](common::Random& r) { return r.Below(100) >= 30 && r.Below(100) < 36 && r.Below(5) == 4; });
  VisitGulls(session);
  EXPECT_EQ(Line1(), "kraa: \"THE PILLAR.  ON THE SAND.  LIFT IT.\"");
  EXPECT_EQ(Line2(),
            "They warm to salty people.  Two are sitting on you.  (the nest had 7 doubloons in it. "
            " shiny.)");
  EXPECT_EQ(StoredPlayers()[0].Doubloons, 7);
  // This is only the second day ashore and no booth is lit, so the message is not due yet.
  EXPECT_FALSE(HasStory(session.player, kGullsMessage));
}

TEST_F(IslandLife, TheGullsMessageOnTheFourthDayAshore) {
  // The day of arrival counts as the first, so three days on is the fourth.
  PushDays(3);
  Press("      ");
  VisitGulls(session);
  // Taken as the first key is read, while the box is still up; afterwards the visit goes on and
  // the screen may change.
  const VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Cp437At(8, 6), 201);
  EXPECT_EQ(s.Cp437At(72, 17), 188);
  EXPECT_EQ(s.Fg(8, 6), 15);
  ExpectCentered(s, 8, 15, "* THE GULLS DELIVER A MESSAGE *");
  ExpectCentered(s, 10, 7, "Every gull on the rocks turns to face the sea at once.");
  ExpectCentered(s, 11, 7, "Then, one by one, they turn and look at you.  Four words:");
  ExpectCentered(s, 13, 11, "\"THE SHOW IS COMING.\"");
  ExpectCentered(s, 15, 8, "(the smallest gull, after: \"keep the lights on.  please.\")");
  ExpectCentered(s, 20, 8, "- press any key -");
  EXPECT_TRUE(HasStory(StoredPlayers()[0], kGullsMessage));
  EXPECT_EQ(session.player.Feathers, 0);  // no nest that visit
}

TEST_F(IslandLife, TheGullsMessageOnceTwoBoothsAreLit) {
  // One lit booth is not enough: the first visit shows no message and takes no key. The second
  // booth brings it, and its screen uses one of the six keys, leaving five.
  session.player.Relit[0] = 1;
  Press("      ");
  VisitGulls(session);
  EXPECT_FALSE(HasStory(session.player, kGullsMessage));
  session.player.Relit[1] = 1;
  VisitGulls(session);
  EXPECT_TRUE(HasStory(StoredPlayers()[0], kGullsMessage));
  EXPECT_EQ(terminal.KeysLeft(), 5u);
  VisitGulls(session);  // the message only once
  EXPECT_EQ(terminal.KeysLeft(), 5u);
  EXPECT_EQ(Line1(),
            "kraa.  kraa.  (they are saying something.  more CHARM or SALT and you'd hear it.)");
}

TEST_F(IslandLife, TheRoostOnceAndForAll) {
  VisitRoost(session);
  EXPECT_EQ(Line1(), "A single gull on a single rock, in all this white.  It bows.  A feather.");
  EXPECT_EQ(Line2(), "You followed the cries and charted the fog.  +1 SALT.");
  const TIslandPlayer stored = StoredPlayers()[0];
  EXPECT_EQ(stored.RoostFound, 1);
  EXPECT_EQ(stored.Feathers, 1);
  EXPECT_EQ(stored.Salt, 1);
  // The find is kept in RoostFound, and once it is set a visit gives neither feather nor SALT.
  VisitRoost(session);
  EXPECT_EQ(Line1(), "The gull's roost.  You know this spot now.  The fog does not toy with you.");
  EXPECT_EQ(Line2(), "");
  EXPECT_EQ(session.player.Feathers, 1);
}

}  // namespace
}  // namespace island
