/*
 * Checks the rules that work on a player record alone, with no session, screen or file. Each test
 * fills a record, calls one rule and compares the result, with emphasis on the limits: a date that
 * moves backwards, more tickets used than allowed, and sums too large for 32 bits.
 */
#include "midway/lot/player_rules.h"

#include <gtest/gtest.h>

namespace midway {
namespace {

TEST(PlayerRulesTest, DayRollover) {
  struct Case {
    int32_t lastDay;
    int32_t today;
    bool rolls;
  };
  const Case cases[] = {
      {20260806, 20260806, false},
      {20260806, 20260807, true},
      {20260806, 20260805, true},  // a clock set back resets too
      {0, 20260806, true},
  };
  for (const Case& c : cases) {
    TMidwayPlayer player;
    player.LastDay = c.lastDay;
    player.TicketsUsed = 7;
    EXPECT_EQ(RollDay(player, c.today), c.rolls);
    EXPECT_EQ(player.LastDay, c.today);
    EXPECT_EQ(player.TicketsUsed, c.rolls ? 0 : 7);
  }
}

TEST(PlayerRulesTest, TicketsLeft) {
  struct Case {
    int32_t perDay;
    int32_t used;
    int32_t left;
  };
  // The result is held between 0 and INT32_MAX: 8 - 12 gives 0, and 8 - INT32_MIN would be
  // 2147483656, which does not fit. A negative count of used tickets adds to the allowance, so 3 -
  // (-2) is 5.
  const Case cases[] = {
      {8, 0, 8}, {8, 7, 1}, {8, 8, 0}, {8, 12, 0}, {3, -2, 5}, {8, INT32_MIN, INT32_MAX},
  };
  for (const Case& c : cases) {
    TConfig config;
    config.TicketsPerDay = c.perDay;
    TMidwayPlayer player;
    player.TicketsUsed = c.used;
    EXPECT_EQ(TicketsLeft(config, player), c.left) << c.perDay << " " << c.used;
  }
}

TEST(PlayerRulesTest, CareerWinsAndEggs) {
  TMidwayPlayer player;
  EXPECT_EQ(CareerWins(player), 0);
  EXPECT_EQ(EggCount(player), 0);
  player.Wins = {1, 2, 3, 4, 5, 6};
  // A nonzero entry counts as one egg whatever its value, so the 2 adds 1 and the count is 3, not
  // 4.
  player.EggFound = {1, 0, 1, 0, 2, 0};
  EXPECT_EQ(CareerWins(player), 21);
  EXPECT_EQ(EggCount(player), 3);
  player.Wins = {INT32_MAX, INT32_MAX, 0, 0, 0, 0};
  EXPECT_EQ(CareerWins(player), INT32_MAX);
}

}  // namespace
}  // namespace midway
