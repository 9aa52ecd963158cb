#include <gtest/gtest.h>

#include "island/games/games.h"
#include "tests/island/games/game_bench.h"

namespace island {
namespace {

class LuckSaveTest : public GameBench {};

// The Striker's save of a weak swing uses the day's luck: Bottle Fishing's three missed pulls
// the same day get none.
TEST_F(LuckSaveTest, AtMostOneSaveADayAcrossTheGames) {
  session.player.Luck = 10;
  session.player.Bottles = 0x0FFF;
  uint64_t seed = 1;
  while (common::Random(seed).Between(0, 99) >= 40) ++seed;
  Seed(seed);
  When(Both(Showing("Swing 1 of 3"), MeterShows(20, 0)), " ");
  When(Both(Showing("Swing 2 of 3"), MeterShows(20, 0)), "q");
  EXPECT_EQ(PlayDriftwoodStriker(session), 40);
  EXPECT_NE(session.player.TodayFlags & (1u << kLuckBonus), 0u);

  WhenAsked(Showing("Line ready."), " ");
  When(MeterShows(15, 48), " ");
  When(Both(Showing("DRIFT ["), MarkerAt(16, 12)), " ");
  for (int pull = 0; pull < 3; ++pull) When(Both(Showing("REEL  ["), MarkerAt(18, 0)), " ");
  EXPECT_EQ(PlayBottleFishing(session), 0);
  EXPECT_EQ(Sent("It snags on the way out."), 0);
  EXPECT_EQ(Sent("It gets away."), 1);
}

}  // namespace
}  // namespace island
