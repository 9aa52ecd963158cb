// Each relit booth plays its own game through the booth flow: tickets spent, the game played
// whole with scripted keys, the result counted, saved and shown.
#include "island/booths/booth_games.h"

#include <gtest/gtest.h>

#include <string>

#include "island/booths/booth_flow.h"
#include "island/booths/booth_table.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/games/games.h"
#include "tests/island/games/game_bench.h"

namespace island {
namespace {

ScreenTest Either(ScreenTest a, ScreenTest b) {
  return [=](const VirtualScreen& screen) { return a(screen) || b(screen); };
}

class BoothGames : public GameBench {
 protected:
  BoothGames() {
    clock.SetLocalNow({2026, 9, 4, 10, 0, 0});  // low tide: the grotto is open
    LoadOrCreatePlayer(session, "Pat");
    TIslandPlayer& p = session.player;
    p.Relit.fill(1);
    p.RockslideShifted = 1;
    SetStory(p, kStrikerRelit);
    SetStory(p, kArrived);
    // The milestones behind them, so the result screen is the last.
    AddPocket(p, kWorkLights);
    AddPocket(p, kTideChart);
    SavePlayer(session);
    session.config.Tickets = 30;
  }
  // After the game: the coin declined if offered, the result screen, and any screen the game
  // itself ends on (a bottle, an egg) passed with a key.
  void ThenTheResult() {
    for (int i = 0; i < 6; ++i) {
      WhenAsked(Either(Showing("DOUBLE OR NOTHING"), Showing("- press any key -")), "n");
    }
  }
  // Plays the booth; the score the result screen showed.
  int Play(int booth) {
    PlayBooth(session, booth);
    const VirtualScreen s = Screen();
    const std::string row = s.Row(9);
    const size_t at = row.find("SCORE: ");
    EXPECT_NE(at, std::string::npos) << s.Dump();
    if (at == std::string::npos) return -1;
    return std::stoi(row.substr(at + 7));
  }
  // What the record on file says of one game at the booth that scored score.
  void ExpectCounted(int booth, int score) {
    const TIslandPlayer stored = StoredPlayer();
    const auto b = static_cast<size_t>(booth - 1);
    EXPECT_EQ(stored.TicketsUsed, BoothInfo(booth).Tickets);
    EXPECT_EQ(stored.Plays[b], 1);
    EXPECT_EQ(stored.Best[b], score);
    EXPECT_EQ(stored.Points[b], score);
    EXPECT_EQ(stored.CareerPoints, score);
    EXPECT_EQ(stored.Wins[b], score >= BoothInfo(booth).WinAt ? 1 : 0);
  }
  TIslandPlayer StoredPlayer() {
    std::vector<TIslandPlayer> all = LoadAllPlayers(session, 0);
    return all.empty() ? TIslandPlayer{} : all[0];
  }
};

TEST_F(BoothGames, EachBoothPlaysItsOwnGame) {
  EXPECT_EQ(BoothGameOf(1), &PlayDriftwoodStriker);
  EXPECT_EQ(BoothGameOf(2), &PlayShellGame);
  EXPECT_EQ(BoothGameOf(3), &PlayCrabDerby);
  EXPECT_EQ(BoothGameOf(4), &PlayBottleFishing);
  EXPECT_EQ(BoothGameOf(5), &PlayLampRoom);
  EXPECT_EQ(BoothGameOf(6), &PlayMirrorGrotto);
  EXPECT_EQ(BoothGameOf(0), nullptr);
  EXPECT_EQ(BoothGameOf(7), nullptr);
}

TEST_F(BoothGames, TheStrikerTwoSwingsAWinOf88) {
  When(Both(Showing("Swing 1 of 3"), MeterShows(20, 88)), " ");
  When(Both(Showing("Swing 2 of 3"), MeterShows(20, 0)), "q");
  ThenTheResult();
  const int score = Play(1);
  EXPECT_EQ(score, 88);
  ExpectCounted(1, 88);
  EXPECT_TRUE(Screen().Contains("A WINNING GAME!"));
}

TEST_F(BoothGames, TheShellGameFiveCallsThenTheResult) {
  for (int round = 1; round <= 5; ++round) {
    WhenAsked(Both(Showing("Round " + std::to_string(round) + " of 5"), Showing("Which shell?")),
              std::to_string(1 + round % 3));
  }
  ThenTheResult();
  const int score = Play(2);
  EXPECT_EQ(score % 20, 0);
  ExpectCounted(2, score);
}

TEST_F(BoothGames, TheCrabDerbyRaceThenTheResult) {
  Seed(3);
  WhenAsked(Showing("Pick your crab [1-4]"), "2");
  ThenTheResult();
  const int score = Play(3);
  EXPECT_GE(score, 0);
  ExpectCounted(3, score);
  EXPECT_GT(PauseCount(180), 10u);  // the race ran
}

TEST_F(BoothGames, BottleFishingACastAndThreePullsThenTheResult) {
  Seed(4);
  WhenAsked(Showing("Line ready.  SPACE to start the cast."), " ");
  When(MeterShows(15, 60), " ");
  When(Both(Showing("DRIFT ["), MarkerAt(16, 12)), " ");
  for (int pull = 0; pull < 3; ++pull) When(Both(Showing("REEL  ["), MarkerAt(18, 12)), " ");
  ThenTheResult();
  const int score = Play(4);
  EXPECT_GE(score, 0);
  EXPECT_GT(PauseCount(20), 0u);  // the cast flew
  ExpectCounted(4, score);
}

TEST_F(BoothGames, TheLampRoomLeftAloneLosesEveryShipAndStillPaysSalt) {
  ThenTheResult();
  const int score = Play(5);
  EXPECT_EQ(score, 0);
  ExpectCounted(5, 0);
  EXPECT_EQ(StoredPlayer().Salt, 1);
}

TEST_F(BoothGames, QuitsInEveryGameCostTheTicketsAndCountAPlayOfNothing) {
  const struct {
    int booth;
    ScreenTest when;
  } quits[] = {
      {1, Both(Showing("Swing 1 of 3"), MeterShows(20, 0))},
      {2, Showing("Which shell?")},
      {3, Showing("Pick your crab [1-4]")},
      {4, Showing("Line ready.")},
      {6, Showing("Steps left")},
  };
  int32_t tickets = 0;
  for (const auto& quit : quits) {
    SCOPED_TRACE(quit.booth);
    if (quit.booth == 1) {
      When(quit.when, "q");
    } else {
      WhenAsked(quit.when, "q");
    }
    ThenTheResult();
    EXPECT_EQ(Play(quit.booth), 0);
    terminal.ForgetReactions();
    tickets += BoothInfo(quit.booth).Tickets;
    const TIslandPlayer stored = StoredPlayer();
    const auto b = static_cast<size_t>(quit.booth - 1);
    EXPECT_EQ(stored.TicketsUsed, tickets);
    EXPECT_EQ(stored.Plays[b], 1);
    EXPECT_EQ(stored.Wins[b], 0);
    EXPECT_TRUE(Screen().Contains("The island keeps this one."));
  }
}

}  // namespace
}  // namespace island

namespace island {
namespace {

// A caller who answers the coin the moment its question shows (here: at the first look for a
// key after it is on the screen) is heard; keys typed before it are not.
TEST_F(BoothGames, AKeyPressedAsSoonAsTheCoinQuestionShowsIsTheAnswer) {
  When(Showing("DOUBLE OR NOTHING on your 90?"), "n");
  WhenAsked(Showing("- press any key -"), " ");
  FinishBoothGame(session, 1, 90);
  EXPECT_TRUE(Screen().Contains("SCORE: 90"));
  EXPECT_EQ(terminal.ReactionsLeft(), 0u);
  EXPECT_EQ(StoredPlayer().CoinFlips, 0);
}

}  // namespace
}  // namespace island
