// The booth flow: relighting, paying, a game's result in order, the coin, the rewards.
#include "island/booths/booth_flow.h"

#include <gtest/gtest.h>

#include <string>

#include "common/screen_kit.h"
#include "doorkit/session_end.h"
#include "island/booths/booth_table.h"
#include "island/files/player_rules.h"
#include "island/map/walk_screen.h"
#include "tests/island/booths/stand_in_game.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

// The first seed whose draws satisfy want, for a generator seeded alike.
template <typename Want>
uint64_t SeedWhere(Want want) {
  // Each seed gets a fresh generator, so want sees its first draws. Seeding the test's generator
  // with the result replays them, provided the code under test makes the same calls in the same
  // order. A condition that no seed meets would loop without end.
  for (uint64_t seed = 1;; ++seed) {
    common::Random probe(seed);
    if (want(probe)) return seed;
  }
}

// Fixture for a caller who has every booth relit, so tests can go straight to playing; those about
// relighting darken the booths again first. Keys are queued before the call: after a win, one for
// the coin and one for the result screen, and after a loss one for the result alone.
class BoothFlow : public CallerTest {
 protected:
  BoothFlow() {
    session.player.Relit.fill(1);
    // The island-lit and tide-chart milestones behind them.
    AddPocket(session.player, kWorkLights);
    AddPocket(session.player, kTideChart);
  }
  // Reads the caller's record back from the file, so a check on it proves that the change was
  // saved and not just made in memory.
  TIslandPlayer Stored() { return StoredPlayers()[0]; }
};

TEST_F(BoothFlow, AMissingPartGivesAHintAndChangesNothing) {
  const struct {
    int booth;
    const char* line1;
    const char* line2;
  } cases[] = {
      {2, "The Shell Game, dark.  Three shells and no pearl.", "Something warm and wet has one."},
      {3, "The Crab Derby: four lanes with no boards.", "The old boardwalk has boards.  East end."},
      {4, "A fishing stand with no pole.  The orchard grows long straight branches.", ""},
      {5, "The lamp is dry.  The keeper looks at it, then, pointedly, out to sea.", "The wreck."},
  };
  session.player.Relit.fill(0);
  // The hint is written onto the map, so the map has to be drawn before the first attempt.
  DrawWalkScreen(session);
  for (const auto& c : cases) {
    RelightBooth(session, c.booth);
    EXPECT_EQ(session.Walk.MessageLine1, c.line1);
    EXPECT_EQ(session.Walk.MessageLine2, c.line2);
    EXPECT_EQ(Screen().Text(4, 19, 20), std::string(c.line1).substr(0, 20));
    EXPECT_EQ(session.player.Relit[static_cast<size_t>(c.booth - 1)], 0);
  }
}

TEST_F(BoothFlow, RelightingTheStrikerSavesBeforeTheScene) {
  session.player.Relit.fill(0);
  // No key is queued, so the scene's wait for one ends the session by exception. A relight saved
  // after the scene would be missing from the stored record read below.
  terminal.HangUpWhenDone(true);  // the caller drops during the scene
  EXPECT_THROW(RelightBooth(session, 1), doorkit::SessionEnd);
  const auto s = Screen();
  EXPECT_EQ(s.Find("* A BOOTH RELIT *")->row, 8);
  const auto open = s.Find("DRIFTWOOD STRIKER is open.  Walk onto it to play.");
  ASSERT_TRUE(open);
  EXPECT_EQ(open->row, 15);
  EXPECT_EQ(s.Fg(open->column, 15), 11);
  // Character 201 is the upper left corner of a double-lined box in code page 437.
  EXPECT_EQ(s.Cp437At(8, 6), 201);
  EXPECT_EQ(s.Fg(8, 6), 14);
  for (int row = 10; row <= 13; ++row) EXPECT_NE(s.Row(row), std::string(80, ' ')) << row;
  const TIslandPlayer stored = Stored();
  EXPECT_EQ(stored.Relit[0], 1);
  EXPECT_TRUE(HasStory(stored, kStrikerRelit));
}

TEST_F(BoothFlow, EachRelightSceneTellsFourLinesInsideItsBox) {
  session.TourMode = true;  // no parts needed
  for (int booth = 1; booth <= 6; ++booth) {
    // The previous turn left a booth lit, and each turn must start from the dark.
    session.player.Relit.fill(0);
    Press(" ");
    RelightBooth(session, booth);
    const auto s = Screen();
    for (int row = 10; row <= 13; ++row) {
      EXPECT_EQ(s.Cp437At(8, row), 186) << booth << " row " << row;
      EXPECT_EQ(s.Cp437At(72, row), 186) << booth << " row " << row;
      // The search starts just inside the left edge at column 8 and stops at the right edge,
      // column 72. Reaching 72 means the row has no text.
      int text = 9;
      while (text < 72 && s.Char(text, row) == U' ') ++text;
      ASSERT_LT(text, 72) << booth << " row " << row;
      EXPECT_EQ(s.Fg(text, row), 7) << booth << " row " << row;
    }
  }
}

TEST_F(BoothFlow, WithThePartTheBoothIsRelitAndThePartKept) {
  session.player.Relit.fill(0);
  AddPocket(session.player, kBlackPearl);
  Press(" ");
  RelightBooth(session, 2);
  EXPECT_EQ(Stored().Relit[1], 1);
  // The part is needed but not used up, so it stays in the pocket after the relight.
  EXPECT_TRUE(HasPocket(session.player, kBlackPearl));
  EXPECT_TRUE(Screen().Contains("THE SHELL GAME is open.  Walk onto it to play."));
}

TEST_F(BoothFlow, TooFewTicketsCostNothing) {
  // Two tickets are left and this booth costs three. The refusal shows during a timed pause, so no
  // key is queued, and neither the play count nor the tickets may move.
  session.player.TicketsUsed = session.config.Tickets - 2;
  PlayBooth(session, 5);
  const auto s = ScreenAtPause(2200);
  const auto cost = s.Find("Lamp Room costs 3 tickets.  You have 2.");
  ASSERT_TRUE(cost);
  EXPECT_EQ(cost->row, 8);
  EXPECT_EQ(s.Fg(cost->column, 8), 12);
  EXPECT_EQ(s.Find("Tickets refresh tomorrow.  The tide will be different too.")->row, 10);
  EXPECT_EQ(session.player.Plays[4], 0);
  EXPECT_EQ(session.player.TicketsUsed, session.config.Tickets - 2);
}

TEST_F(BoothFlow, TheGrottoOnlyAtLowTide) {
  // The tide follows the date: on the 5th the grotto is flooded, on the 4th it is low water.
  SetDate(2026, 9, 5);
  PlayBooth(session, 6);
  EXPECT_TRUE(
      ScreenAtPause(1800).Contains("The grotto mouth is under water.  Come back at LOW tide."));
  EXPECT_EQ(session.player.TicketsUsed, 0);
  // At low tide it plays, and wins on a score of 1.
  SetDate(2026, 9, 4);
  Press("q");  // out of the cave at once: no score
  Press(" ");
  PlayBooth(session, 6);
  EXPECT_EQ(session.player.Plays[5], 1);
  EXPECT_EQ(session.player.Wins[5], 0);
}

TEST_F(BoothFlow, TheGrottoWinsOnOne) {
  Press("n ");
  // A score of 1 is enough to win here, so the coin is offered and needs the "n" before the key
  // for the result.
  FinishBoothGame(session, 6, 1);
  EXPECT_EQ(session.player.Wins[5], 1);
  EXPECT_TRUE(Screen().Contains("A WINNING GAME!"));
}

TEST_F(BoothFlow, QOnTheFirstSwingStillCostsTheTicketAndCountsAPlay) {
  Press("q ");
  PlayBooth(session, 1);
  const TIslandPlayer stored = Stored();
  EXPECT_EQ(stored.TicketsUsed, 1);
  EXPECT_EQ(stored.Plays[0], 1);
  EXPECT_EQ(stored.Wins[0], 0);
  EXPECT_TRUE(Screen().Contains("The island keeps this one."));
}

TEST_F(BoothFlow, ResultScreenInOrder) {
  TIslandPlayer& p = session.player;
  p.Best[0] = 50;
  p.Points[0] = 100;
  p.CareerPoints = 400;
  p.Doubloons = 10;
  session.MusicOn = true;
  // The purse gain is 2 plus a draw below 3, so a draw of 1 gives 3 and takes 10 to 13. Declining
  // the coin makes no draw, which leaves this one the first.
  random.Seed(SeedWhere([](common::Random& r) { return r.Below(3) == 1; }));  // 3 doubloons
  Press("n ");
  FinishBoothGame(session, 1, 90);
  const auto s = ScreenAtKey(1);
  EXPECT_EQ(s.Find("A WINNING GAME!")->row, 7);
  EXPECT_EQ(s.Fg(s.Find("A WINNING GAME!")->column, 7), 10);
  EXPECT_EQ(s.Find("SCORE: 90")->row, 9);
  // The career figure is the total over all booths, 400 + 90 = 490. The booth's own points go from
  // 100 to 190 and are checked in the record.
  const auto career = s.Find("DRIFTWOOD STRIKER  -  career best 90, career points 490");
  ASSERT_TRUE(career) << s.Dump();
  EXPECT_EQ(career->row, 11);
  const auto purse = s.Find("3 doubloons rattle out of the booth.  (purse: 13)");
  ASSERT_TRUE(purse) << s.Dump();
  EXPECT_EQ(purse->row, 13);
  EXPECT_EQ(s.Fg(purse->column, 13), 6);
  EXPECT_EQ(s.Find("- press any key -")->row, 19);
  EXPECT_EQ(Music().back(), "T170O3L8CEGO4L4C");
  const TIslandPlayer stored = Stored();
  EXPECT_EQ(stored.Plays[0], 1);
  EXPECT_EQ(stored.Wins[0], 1);
  EXPECT_EQ(stored.Best[0], 90);
  EXPECT_EQ(stored.Points[0], 190);
  EXPECT_EQ(stored.CareerPoints, 490);
  EXPECT_EQ(stored.Doubloons, 13);
}

TEST_F(BoothFlow, ALosingGameIsOfferedNoCoin) {
  Press(" ");
  // 59 is one short of this booth's winning score of 60. With no coin question, the first key
  // already belongs to the result screen.
  FinishBoothGame(session, 2, 59);
  const auto s = ScreenAtKey(0);
  EXPECT_FALSE(s.Contains("DOUBLE OR NOTHING"));
  EXPECT_EQ(s.Find("The island keeps this one.")->row, 7);
  EXPECT_FALSE(s.Contains("doubloons rattle"));
  EXPECT_EQ(session.player.Wins[1], 0);
  EXPECT_EQ(session.player.Plays[1], 1);
}

TEST_F(BoothFlow, TailsAfterAWinKeepsTheWinAndTheDoubloonsButNoPoints) {
  TIslandPlayer& p = session.player;
  p.Best[0] = 40;
  // A first draw of 50 or more falls as tails for this caller. The coin is drawn before the
  // doubloons, so it takes the first draw.
  random.Seed(SeedWhere([](common::Random& r) { return r.Below(100) >= 50; }));
  Press("y ");
  FinishBoothGame(session, 1, 88);
  EXPECT_TRUE(ScreenAtPause(1600).Contains(
      "TAILS.  The coin bites.  ...but your nerve remembers the try."));
  const TIslandPlayer stored = Stored();
  // Whether the game was won is settled by the 88, before the coin. Tails then turns the score to
  // 0, so the win and the doubloons stand while best and points stay as they were.
  EXPECT_EQ(stored.Wins[0], 1);
  EXPECT_EQ(stored.Best[0], 40);
  EXPECT_EQ(stored.Points[0], 0);
  EXPECT_EQ(stored.CareerPoints, 0);
  EXPECT_GE(stored.Doubloons, 2);
  EXPECT_EQ(stored.CoinFlips, 1);
  const auto result = Screen();
  EXPECT_EQ(result.Find("SCORE: 0")->row, 9);
  const std::string took = "A WINNING GAME - and the coin took every point back up the beach.";
  ASSERT_TRUE(result.Find(took)) << result.Dump();
  EXPECT_EQ(result.Find(took)->row, 7) << "in place of the cheer";
  EXPECT_EQ(result.Find(took)->column, (80 - static_cast<int>(took.size())) / 2 + 1);
  EXPECT_EQ(result.Fg(result.Find(took)->column, 7), 12);
  EXPECT_FALSE(result.Contains("A WINNING GAME!"));
}

// Whatever a game leaves on the screen (its board, art down to the last rows, a find it just
// showed), the offer comes on a screen of its own under the booth's header.
TEST_F(BoothFlow, TheOfferStandsOnAScreenOfItsOwnAtEveryBooth) {
  for (int booth = 1; booth <= 6; ++booth) {
    SCOPED_TRACE(booth);
    // The lowest winning score is used, since the coin is offered after a win alone.
    const int score = BoothInfo(booth).WinAt;
    // A game's last screen drawn to its edges: a box round the whole screen, filled.
    common::DrawBox(kit, 1, 1, 80, 24, 3, true);
    for (int row = 2; row <= 23; ++row) common::WriteAt(kit, 2, row, 6, std::string(78, '#'));
    // Noted before the game ends, this is the index of the next key to be taken, which is the
    // answer to the coin. The screen at that key is the offer.
    const std::size_t offerKey = terminal.keys.size();
    Press("n ");
    FinishBoothGame(session, booth, score);
    const auto offer = ScreenAtKey(offerKey);
    const std::string title = "\u263C " + std::string(BoothInfo(booth).Header) + " \u263C";
    ASSERT_TRUE(offer.Find(title)) << offer.Dump();
    EXPECT_EQ(offer.Find(title)->row, 1);
    EXPECT_EQ(offer.Text(3, 2, 20), "tickets left today: ");
    EXPECT_EQ(offer.Text(4, 20, 63),
              "From nowhere, a coin lands spinning on the sand.  The Barker's.");
    EXPECT_EQ(offer.Fg(4, 20), 6);
    const std::string ask =
        "DOUBLE OR NOTHING on your " + std::to_string(score) + "?  [Y] flip  [N] keep";
    EXPECT_EQ(offer.Text(4, 21, static_cast<int>(ask.size())), ask);
    EXPECT_EQ(offer.Fg(4, 21), 14);
    for (int row = 1; row <= 24; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const int glyph = offer.Cp437At(column, row);
        // '#' is the filler drawn above; 186, 205 and 201 are double box lines and a corner in
        // code page 437. One of them left anywhere means the screen was not cleared before the
        // offer.
        ASSERT_TRUE(glyph != '#' && glyph != 186 && glyph != 205 && glyph != 201)
            << "the game's screen shows through at " << column << "," << row << "\n"
            << offer.Dump();
      }
    }
    for (int row : {3, 16, 17, 18, 19, 22}) {
      EXPECT_EQ(offer.Text(1, row, 80), std::string(80, ' ')) << row;
    }
  }
}

TEST_F(BoothFlow, TheSecondFlipRaisesNerveBeforeTheOddsAndEightGivesSixtyFive) {
  TIslandPlayer& p = session.player;
  p.Nerve = 7;
  p.CoinFlips = 1;
  // A draw of 64: heads at 65 %, tails at 64 %.
  random.Seed(SeedWhere([](common::Random& r) { return r.Below(100) == 64; }));
  Press("y ");
  FinishBoothGame(session, 1, 85);
  EXPECT_EQ(p.Nerve, 8);
  EXPECT_EQ(p.CoinFlips, 2);
  EXPECT_TRUE(ScreenAtPause(1600).Contains("HEADS!  A laugh from up the beach.  170 points!"));
  EXPECT_EQ(Stored().Best[0], 170);
}

TEST_F(BoothFlow, EveryThirdShellGameWinGivesLuck) {
  TIslandPlayer& p = session.player;
  // The reward looks at the count after this win is added: 2 becomes 3, a multiple of three.
  p.Wins[1] = 2;
  p.Luck = 4;
  Press("n ");
  FinishBoothGame(session, 2, 60);
  EXPECT_EQ(p.Luck, 5);
  const auto s = ScreenAtKey(1);
  const auto stat = s.Find("The pearl is starting to like you.  +1 LUCK.");
  ASSERT_TRUE(stat);
  EXPECT_EQ(stat->row, 15);
  EXPECT_EQ(s.Fg(stat->column, 15), 13);
  EXPECT_EQ(Stored().Luck, 5);
  // The fourth win: nothing; at LUCK 10 the sixth gives nothing either.
  Press("n ");
  FinishBoothGame(session, 2, 60);
  EXPECT_EQ(p.Luck, 5);
  // The sixth win would earn LUCK again, but 10 is the top, so neither the value nor the message
  // may appear.
  p.Wins[1] = 5;
  p.Luck = 10;
  Press("n ");
  FinishBoothGame(session, 2, 60);
  EXPECT_EQ(p.Luck, 10);
  EXPECT_FALSE(Screen().Contains("+1 LUCK"));
}

TEST_F(BoothFlow, EveryThirdCrabDerbyWinGivesCharm) {
  session.player.Wins[2] = 5;
  Press("n ");
  FinishBoothGame(session, 3, 100);
  EXPECT_EQ(session.player.Charm, 1);
  EXPECT_TRUE(ScreenAtKey(1).Contains("The pools adore a good cheer.  +1 CHARM."));
}

TEST_F(BoothFlow, TheLampRoomPaysSaltOnceADayWinOrLose) {
  TIslandPlayer& p = session.player;
  Press(" ");
  // A score of 10 loses, so one key is enough, and the salt is paid all the same. The second game
  // on the same day adds neither SALT nor a storm shift.
  FinishBoothGame(session, 5, 10);
  EXPECT_EQ(p.Salt, 1);
  EXPECT_EQ(p.StormShifts, 1);
  const auto s = ScreenAtKey(0);
  const auto salt = s.Find("A storm shift at the lamp.  +1 SALT.");
  ASSERT_TRUE(salt);
  EXPECT_EQ(salt->row, 16);
  EXPECT_EQ(s.Fg(salt->column, 16), 11);
  Press(" ");
  FinishBoothGame(session, 5, 10);
  EXPECT_EQ(p.Salt, 1) << "once a day";
  EXPECT_EQ(p.StormShifts, 1);
  EXPECT_FALSE(ScreenAtKey(1).Contains("+1 SALT"));
  EXPECT_EQ(Stored().Salt, 1);
}

TEST_F(BoothFlow, AtSaltTenTheDailyFlagIsStillSet) {
  TIslandPlayer& p = session.player;
  p.Salt = 10;
  Press(" ");
  FinishBoothGame(session, 6, 0);
  // SALT is full, so nothing is gained or announced, yet the day's visit is marked and the delve
  // counted as usual.
  EXPECT_TRUE(DoneToday(p, kGrottoSalt));
  EXPECT_EQ(p.Delves, 1);
  EXPECT_FALSE(Screen().Contains("SALT."));
}

TEST_F(BoothFlow, AHangUpOnTheResultScreenLosesNothing) {
  terminal.HangUpWhenDone(true);
  Press("n");  // keeps the score, then the line drops on the result screen
  // The queued "n" answers the coin and the result screen then finds no key. Everything the game
  // earned must already be on file by the time that screen waits.
  EXPECT_THROW(FinishBoothGame(session, 1, 90), doorkit::SessionEnd);
  EXPECT_TRUE(Screen().Contains("A WINNING GAME!"));
  const TIslandPlayer stored = Stored();
  EXPECT_EQ(stored.Plays[0], 1);
  EXPECT_EQ(stored.Wins[0], 1);
  EXPECT_EQ(stored.CareerPoints, 90);
  EXPECT_GE(stored.Doubloons, 2);
}

TEST_F(BoothFlow, CountersStopAtTheirLimits) {
  TIslandPlayer& p = session.player;
  p.StormShifts = 255;
  // Adding 80 would give 2,147,483,680, which is 33 past the largest 32-bit signed value. Both
  // totals stop at that largest value and do not wrap to a negative one; the shift count likewise
  // stays at 255 and does not return to 0.
  p.Points[4] = 2'147'483'600;
  p.CareerPoints = 2'147'483'600;
  Press(" ");
  FinishBoothGame(session, 5, 80);
  EXPECT_EQ(p.StormShifts, 255);
  EXPECT_EQ(p.Points[4], 2'147'483'647);
  EXPECT_EQ(p.CareerPoints, 2'147'483'647);
}

TEST(StandIn, AKeyScores) {
  EXPECT_EQ(StandInScore(1, '7'), 70);
  EXPECT_EQ(StandInScore(3, 'w'), 100);
  EXPECT_EQ(StandInScore(6, 'W'), 1);
  EXPECT_EQ(StandInScore(1, 'q'), 0);
  // These table values are ones the flow depends on, such as the three tickets of booth 5 and the
  // pearl that booth 2 needs.
  EXPECT_EQ(BoothInfo(4).WinAt, 70);
  EXPECT_EQ(BoothInfo(5).Tickets, 3);
  EXPECT_EQ(BoothInfo(2).Part, kBlackPearl);
}

}  // namespace
}  // namespace island
