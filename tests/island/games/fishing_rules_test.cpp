/*
 * Pins down the numbers behind a cast, a bite, a pull and a score by calling each rule directly.
 * The bite rules are handed their roll instead of drawing it, so their limits can be tested on
 * both sides; only PickBottle needs a generator here.
 */
#include "island/games/fishing_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace island {
namespace {

struct TCastCase {
  int power;
  int drift;
  int zone;
};

TEST(FishingRules, HowFarACastReaches) {
  // Every 25 of power is worth a zone, and a drift more than 8 from the centre at 12 takes one
  // off, but never below 0. Power 50 with drift 24 gives 2 - 1 = 1.
  const TCastCase cases[] = {
      {100, 12, 4},  // the whole way out: valued like the hold
      {100, 20, 4},  // 8 away is still fine
      {100, 21, 3},  // drift 21 knocks it down one
      {100, 3, 3},  {100, 0, 3}, {75, 12, 3}, {74, 12, 2}, {50, 24, 1},
      {25, 12, 1},  {24, 12, 0}, {24, 0, 0},  {24, 24, 0},  // a cast of 24 stays in the shallows
      {0, 0, 0},
  };
  for (const TCastCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.power << " drift " << c.drift);
    EXPECT_EQ(CastZone(c.power, c.drift), c.zone);
  }
  EXPECT_EQ(FishValueRange(4).low, FishValueRange(3).low);
  EXPECT_EQ(FishValueRange(4).high, 100);
  EXPECT_EQ(FishValueRange(0).low, 15);
  EXPECT_EQ(FishValueRange(0).high, 34);
  EXPECT_EQ(FishValueRange(2).low, 55);
  EXPECT_EQ(CastColumn(100), 66);
  EXPECT_EQ(CastColumn(0), 6);
}

TEST(FishingRules, TheMarkerRunsToTheEndsAndBack) {
  TBouncer marker;
  std::vector<int> seen{marker.position};
  for (int i = 0; i < 50; ++i) {
    marker.Step();
    seen.push_back(marker.position);
  }
  // The marker turns at 24 without standing there twice, so a full round from 0 back to 0 takes 48
  // steps.
  EXPECT_EQ(seen[24], 24);
  EXPECT_EQ(seen[25], 23);
  EXPECT_EQ(seen[48], 0);
  EXPECT_EQ(seen[49], 1);
}

TEST(FishingRules, PickBottleGivesNoneWhenAllAreFoundAndMostOftenTheLowest) {
  common::Random random(3);
  EXPECT_FALSE(PickBottle(random, 0x0FFF).has_value());
  int lowest = 0;
  std::set<int> picked;
  for (int i = 0; i < 600; ++i) {
    const auto bottle = PickBottle(random, 0x0005);  // 0 and 2 found
    ASSERT_TRUE(bottle.has_value());
    ASSERT_NE(*bottle, 0);
    ASSERT_NE(*bottle, 2);
    if (*bottle == 1) ++lowest;
    picked.insert(*bottle);
  }
  // Two thirds of 600 is 400, and a tenth of the other 200 adds about 20, as ten bottles are left
  // to choose from.
  EXPECT_GT(lowest, 400);  // two thirds plus a share of the random third
  EXPECT_EQ(picked.size(), 10u);
  // Only bit 11 is clear, so there is just one bottle to give.
  EXPECT_EQ(PickBottle(random, 0x0FFF & ~(1u << 11)), std::optional<int>(11));
}

TEST(FishingRules, BottleAndBellOdds) {
  // A roll bites when it is below the limit, which is 25 here and 75 with LUCK 10 in zone 4.
  EXPECT_TRUE(BottleBites(24, 0, 0));
  EXPECT_FALSE(BottleBites(25, 0, 0));
  EXPECT_TRUE(BottleBites(74, 10, 4));
  EXPECT_FALSE(BottleBites(75, 10, 4));
  EXPECT_TRUE(BellInReach(95, 11));
  EXPECT_TRUE(BellInReach(100, 13));
  EXPECT_FALSE(BellInReach(94, 12));
  EXPECT_FALSE(BellInReach(100, 14));
  EXPECT_TRUE(BellBites(11, 0));
  EXPECT_FALSE(BellBites(12, 0));
}

TEST(FishingRules, TheGreenZoneWidensWithLuck) {
  EXPECT_EQ(GreenWidth(0), 5);
  EXPECT_EQ(GreenColumn(0), 21);
  EXPECT_EQ(GreenWidth(10), 10);
  EXPECT_EQ(GreenColumn(10), 18);
  // Marker position 0 stands at column 11, so the green columns 21 to 25 are positions 10 to 14.
  EXPECT_TRUE(PullHolds(10, 0));
  EXPECT_TRUE(PullHolds(14, 0));
  EXPECT_FALSE(PullHolds(15, 0));
  EXPECT_FALSE(PullHolds(9, 0));
  EXPECT_TRUE(PullHolds(7, 10));
  EXPECT_TRUE(PullHolds(17, 10));
  EXPECT_EQ(ReelTickMs(1, 0), 22);
  EXPECT_EQ(ReelTickMs(3, 5), 35);
}

TEST(FishingRules, WhatACatchScores) {
  EXPECT_EQ(BottleScore(1), 25);
  EXPECT_EQ(BottleScore(3), 75);
  EXPECT_EQ(FishScore(100, 3), 100);
  EXPECT_EQ(FishScore(100, 1), 33);
  // 34 x 2 = 68, and 68 / 3 is cut down to 22.
  EXPECT_EQ(FishScore(34, 2), 22);
}

}  // namespace
}  // namespace island
