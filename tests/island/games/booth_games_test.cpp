#include "island/booths/booth_games.h"

#include <gtest/gtest.h>

#include "island/booths/booth_flow.h"
#include "island/games/games.h"
#include "tests/island/games/game_bench.h"

namespace island {
namespace {

TEST(BoothGames, EachBoothPlaysItsOwnGame) {
  EXPECT_EQ(BoothGameOf(1), &PlayDriftwoodStriker);
  EXPECT_EQ(BoothGameOf(2), &PlayShellGame);
  EXPECT_EQ(BoothGameOf(3), &PlayCrabDerby);
  EXPECT_EQ(BoothGameOf(4), &PlayBottleFishing);
  EXPECT_EQ(BoothGameOf(5), &PlayLampRoom);
  EXPECT_EQ(BoothGameOf(6), &PlayMirrorGrotto);
  EXPECT_EQ(BoothGameOf(7), nullptr);
}

class BoothVisit : public GameBench {};

// From the booth flow: the tickets are spent, the Crab Derby given up before the gun scores
// 0, and the play is counted on the result screen.
TEST_F(BoothVisit, AQuitGameIsFinishedLikeAnyOther) {
  session.config.Tickets = 8;
  WhenAsked(Showing("Pick your crab [1-4]"), "q");
  WhenAsked(Showing("The island keeps this one."), " ");
  PlayBooth(session, 3);
  EXPECT_EQ(session.player.TicketsUsed, 2);
  EXPECT_EQ(session.player.Plays[2], 1);
  EXPECT_EQ(session.player.Wins[2], 0);
}

}  // namespace
}  // namespace island
