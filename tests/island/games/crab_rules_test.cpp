/*
 * Checks the rules of the crab race on positions set by hand, with no screen and no whole game.
 * RaceAt fills in only the positions; a crab gets its place through MoveCrab or PlaceStragglers,
 * so tests that start with crabs already home also write place and finished themselves.
 */
#include "island/games/crab_rules.h"

#include <gtest/gtest.h>

namespace island {
namespace {

TRace RaceAt(int picked, int p1, int p2, int p3, int p4) {
  TRace race(picked);
  race.position = {p1, p2, p3, p4};
  return race;
}

TEST(CrabRules, AWinByThirtyClawsScores110AndOnlyFirstReaches100) {
  TRace race = RaceAt(2, 50, 57, 40, 38);
  // 57 + 3 would be 60, but the crab stops at the finish, 58.
  MoveCrab(race, 2, 3);
  EXPECT_EQ(race.Position(2), kCrabFinish);
  EXPECT_EQ(race.Place(2), 1);
  EXPECT_EQ(RaceMargin(race), (58 - 50) + (58 - 40) + (58 - 38));
  race.position = {48, 58, 48, 48};
  // Three gaps of 10 claws each; a third of the 30 is then added to the 100 for a win.
  EXPECT_EQ(RaceMargin(race), 30);
  EXPECT_EQ(DerbyScore(1, 30), 110);
  EXPECT_EQ(DerbyScore(1, 0), 100);
  EXPECT_EQ(DerbyScore(2, 90), 45);
  EXPECT_EQ(DerbyScore(3, 0), 20);
  EXPECT_EQ(DerbyScore(4, 0), 5);
}

TEST(CrabRules, ThePickedCrabHomeFirstRunsOnUntilASecondCrabIsHome) {
  TRace race = RaceAt(1, 57, 50, 50, 50);
  MoveCrab(race, 1, 2);
  EXPECT_EQ(race.Place(1), 1);
  EXPECT_FALSE(RaceOver(race));
  // 50 + 8 lands exactly on 58, which counts as home.
  MoveCrab(race, 3, 8);
  EXPECT_EQ(race.Place(3), 2);
  EXPECT_TRUE(RaceOver(race));
}

TEST(CrabRules, ARaceEndsWhenAllAreHomeOrTheTicksRunOut) {
  TRace race = RaceAt(4, 58, 58, 58, 10);
  // The array is in lane order from index 0, while Place takes crab numbers from 1; 0 means not
  // home.
  race.place = {1, 2, 3, 0};
  race.finished = 3;
  EXPECT_FALSE(RaceOver(race));  // the picked crab is still out there
  race.ticks = kCrabTickLimit;
  EXPECT_TRUE(RaceOver(race));
  PlaceStragglers(race);
  EXPECT_EQ(race.Place(4), 4);
}

TEST(CrabRules, StragglersArePlacedInLaneOrder) {
  TRace race = RaceAt(3, 20, 58, 40, 30);
  race.place = {0, 1, 0, 0};
  race.finished = 1;
  // Crab 3 at 40 is well ahead of crab 1 at 20, yet crab 1 comes second: distance does not count
  // here.
  PlaceStragglers(race);
  EXPECT_EQ(race.Place(1), 2);
  EXPECT_EQ(race.Place(3), 3);
  EXPECT_EQ(race.Place(4), 4);
}

TEST(CrabRules, CameFromBehindIsDecidedOnceAtTheHalfwayMark) {
  TRace level = RaceAt(4, 29, 30, 29, 29);
  NoteHalfway(level);
  EXPECT_TRUE(level.halfwayDecided);
  EXPECT_TRUE(level.cameFromBehind);  // level with two, behind one

  // Crab 3 at 28 is behind the picked crab, and that alone is enough to deny it.
  TRace ahead = RaceAt(4, 29, 30, 28, 29);
  NoteHalfway(ahead);
  EXPECT_FALSE(ahead.cameFromBehind);
  ahead.position = {40, 40, 40, 31};  // later ticks change nothing
  NoteHalfway(ahead);
  EXPECT_FALSE(ahead.cameFromBehind);

  // 28 is one cell short of 29, half of the 58, so nothing is decided yet.
  TRace early = RaceAt(4, 10, 10, 10, 28);
  NoteHalfway(early);
  EXPECT_FALSE(early.halfwayDecided);
}

TEST(CrabRules, StepsStayInRangeAndCheeringHelpsThePickedCrabOnly) {
  common::Random random(5);
  TRace race = RaceAt(2, 0, 0, 0, 40);
  // Over 2000 ticks the averages give about 3500 cells cheered against 2000 plain, so the margin
  // of 1000 asked for below leaves 500 for chance.
  int cheered = 0, plain = 0, slowStalls = 0;
  for (int i = 0; i < 2000; ++i) {
    const int step = CrabStep(random, race, 2, true, 10);
    ASSERT_GE(step, 0);
    ASSERT_LE(step, 3);
    cheered += step;
    const int other = CrabStep(random, race, 1, true, 10);
    ASSERT_LE(other, 2);
    plain += other;
    const int slow = CrabStep(random, race, 4, true, 10);
    ASSERT_LE(slow, 3);  // past the half-way mark it may find a second wind
    if (slow == 0) ++slowStalls;
  }
  // 75 % of cheered ticks surge: about 1.75 a tick against 1.0.
  EXPECT_GT(cheered, plain + 1000);
  EXPECT_GT(slowStalls, 400);
}

}  // namespace
}  // namespace island
