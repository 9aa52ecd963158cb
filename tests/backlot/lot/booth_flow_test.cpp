// A booth visit from ticket to result: free rides, the ticket-taker, the coin, stats, unlocks.
#include "backlot/lot/booth_flow.h"

#include <gtest/gtest.h>

#include <string>

#include "backlot/lot/coin_flip.h"
#include "backlot/lot/rules.h"
#include "backlot/lot/tunes.h"
#include "backlot/lot/unlocks.h"
#include "common/double_or_nothing.h"
#include "common/screen_kit.h"
#include "tests/backlot/backlot_fixture.h"
#include "tests/backlot/screen_checks.h"

namespace backlot {
namespace {

void CountFlip(TBacklotPlayer& p) {
  common::CountCoinFlip(p.CoinFlips, p.Nerve, common::TByteCounter::Saturates);
}
using common::HeadsChance;

TEST(CoinRules, TheSecondFlipGivesNerveAndTheCounterStopsAt255) {
  TBacklotPlayer p;
  CountFlip(p);
  EXPECT_EQ(p.CoinFlips, 1);
  EXPECT_EQ(p.Nerve, 0) << "the first flip ever gives no NERVE";
  CountFlip(p);
  EXPECT_EQ(p.CoinFlips, 2);
  EXPECT_EQ(p.Nerve, 1);
  // NERVE grows when the count becomes even: 253 to 254 gives one, 254 to 255 gives none. The last
  // call finds the counter full, so it neither counts nor gives NERVE.
  p.CoinFlips = 253;
  CountFlip(p);
  EXPECT_EQ(p.Nerve, 2);
  CountFlip(p);
  CountFlip(p);
  EXPECT_EQ(p.CoinFlips, 255) << "held, never wrapped back to 0 (which would close a booth)";
  EXPECT_EQ(p.Nerve, 2);
  EXPECT_EQ(HeadsChance(0), 50);
  // The chance is 50 plus 2 for each point of NERVE, held at 65: NERVE 7 gives 64, and 8 would
  // give 66.
  EXPECT_EQ(HeadsChance(7), 64);
  EXPECT_EQ(HeadsChance(8), 65);
  EXPECT_EQ(HeadsChance(10), 65);
}

// Booths are numbered from 1 but Wins from 0, so booth 3 reads Wins[2]. StatGain both raises the
// stat and returns the line to show, and an empty line means nothing was gained. It looks at the
// wins already counted: 3 and 6 qualify, 4 does not.
TEST(StatGainRule, EveryThirdPlinkoOrGoldfishWinUntilTen) {
  TBacklotPlayer p;
  p.Wins[2] = 3;
  p.Luck = 9;
  EXPECT_EQ(StatGain(p, 3), "The pegs are starting to like you.  +1 LUCK.");
  EXPECT_EQ(p.Luck, 10);
  p.Wins[2] = 6;
  EXPECT_EQ(StatGain(p, 3), "") << "the third win at LUCK 10 gives nothing";
  EXPECT_EQ(p.Luck, 10);
  p.Wins[2] = 4;
  p.Luck = 2;
  EXPECT_EQ(StatGain(p, 3), "");
  p.Wins[3] = 3;
  EXPECT_EQ(StatGain(p, 4), "The back lot adores a splash artist.  +1 CHARM.");
  EXPECT_EQ(p.Charm, 1);
  p.Wins[0] = 3;
  EXPECT_EQ(StatGain(p, 1), "");
}

class BoothFlow : public BacklotTest {
 protected:
  int plays = 0;
  // Counting calls in plays lets a test tell a visit that reached the game from one turned away at
  // the ticket-taker.
  BoothGame Game(int score) {
    return [this, score](TSession&) {
      ++plays;
      return score;
    };
  }
};

TEST_F(BoothFlow, CharmTenRidesFreeWithNoTicketsLeftOnceANight) {
  // Eight tickets used leaves none for the night, so the only way in is the free ride. At CHARM 10
  // it comes for draws below 30, and it leaves TicketsUsed at 8.
  session.player.TicketsUsed = 8;
  session.player.Charm = 10;
  random.Seed(SeedWhere([](common::Random& r) { return r.Below(100) < 30; }));
  // The first k closes the result of the free game; the second answers the out-of-tickets prompt
  // on the next visit.
  Press("kk");
  PlayBooth(session, 1, Game(10));
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(session.player.TicketsUsed, 8);
  EXPECT_TRUE(StoredPlayer().Has(kFreeRideUsed));
  const VirtualScreen ride = ScreenAtPause(1600);
  EXPECT_TRUE(ride.Contains("The ticket-taker looks left, looks right... and waves you"));
  EXPECT_TRUE(ride.Contains("through.  \"Charming ones ride free.  Once.\""));
  EXPECT_EQ(ride.Fg(12, 10), 13);

  // The mark keeps the first visit's output out of the check on the refusal. The free-ride flag is
  // set by now, so the ride can't come again.
  terminal.Mark();
  PlayBooth(session, 1, Game(10));
  EXPECT_EQ(plays, 1) << "no second free ride tonight";
  const VirtualScreen out(terminal.SinceMark());
  EXPECT_TRUE(out.Contains("The ticket-taker shakes her head, kindly.  Out of tickets."));
  EXPECT_EQ(out.Find("- press any key -").value().row, 15);
}

TEST_F(BoothFlow, TheFreeRideComesThreeTimesInTenAtCharmTen) {
  session.player.Charm = 10;
  session.PlayerSlot = -1;
  int free = 0;
  for (int i = 0; i < 2000; ++i) {
    // The flags are cleared on each turn because a ride already taken tonight would block the
    // later rolls.
    session.player.Flags = 0;
    free += RollFreeRide(session);
  }
  // 2000 rolls at 30 in 100 average 600 rides with a spread of about 20, so the limits lie about
  // four spreads away on either side.
  EXPECT_GT(free, 520);
  EXPECT_LT(free, 680);
}

// A score of 40 wins nothing at booth 2, so no coin comes and the single k closes the result. The
// points still count towards the best and the career total.
TEST_F(BoothFlow, ATicketIsSpentAndTheGameCounted) {
  Press("k");
  PlayBooth(session, 2, Game(40));
  EXPECT_EQ(plays, 1);
  const TBacklotPlayer stored = StoredPlayer();
  EXPECT_EQ(stored.TicketsUsed, 2);
  EXPECT_EQ(stored.Plays[1], 1);
  EXPECT_EQ(stored.Wins[1], 0);
  EXPECT_EQ(stored.Best[1], 40);
  EXPECT_EQ(stored.CareerPoints, 40);
  const VirtualScreen s = Screen();
  EXPECT_EQ(s.Text(28, 8, 25), "The house keeps this one.");
  EXPECT_EQ(s.Fg(28, 8), 8);
  EXPECT_EQ(s.Text(36, 10, 9), "SCORE: 40");
  EXPECT_TRUE(s.Contains("RAPID DARTS  -  career best 40, career points 40"));
  EXPECT_EQ(Music().back(), TuneLose);
}

TEST_F(BoothFlow, SkeeBall250WinsAndATailsFlipStillCountsTheWin) {
  // The chance of heads at NERVE 0 is 50, so a first draw of 50 or more lands tails.
  random.Seed(SeedWhere([](common::Random& r) { return r.Below(100) >= 50; }));
  Press("yk");
  BoothResult(session, 1, 250);
  const TBacklotPlayer stored = StoredPlayer();
  EXPECT_EQ(stored.Plays[0], 1);
  // The win is counted from the 250 the game returned, before the coin, while the best and the
  // points take the 0 left after it. That is why one win stands beside a best of 0.
  EXPECT_EQ(stored.Wins[0], 1);
  EXPECT_EQ(stored.Best[0], 0);
  EXPECT_EQ(stored.BoothPoints[0], 0);
  EXPECT_EQ(stored.CareerPoints, 0);
  EXPECT_EQ(stored.CoinFlips, 1);
  EXPECT_EQ(stored.Nerve, 0);
  const VirtualScreen offer = ScreenAtKey(0);
  EXPECT_EQ(offer.Text(4, 21, 47), "DOUBLE OR NOTHING on your 250?  [Y] flip  [N] k");
  EXPECT_EQ(offer.Fg(4, 20), 6);
  const VirtualScreen tails = ScreenAtPause(1600);
  EXPECT_EQ(tails.Text(4, 21, 61), "TAILS.  The coin bites.  ...but your nerve remembers the try.");
  EXPECT_EQ(tails.Fg(4, 21), 12);
  EXPECT_EQ(PausesOf(140).size(), 8u) << "NERVE div 3 + 8 turns of the spinner";
  const VirtualScreen result = Screen();
  EXPECT_TRUE(
      Centered(result, 8, 12, "A WINNING GAME - and the Barker's coin bit every point of it."))
      << "the win counts, and the caller is told where the points went";
  EXPECT_FALSE(result.Contains("A WINNING GAME!"));
  EXPECT_EQ(result.Text(37, 10, 8), "SCORE: 0");
}

// Whatever a game leaves on the screen (its board, art down to the last rows, a find it just
// showed), the offer comes on a screen of its own under the booth's header.
TEST_F(BoothFlow, TheOfferStandsOnAScreenOfItsOwnAtEveryBooth) {
  // With these booths open from the start, no booth unlock comes up to take a key from the script.
  // Twenty tickets are there to cover the five visits.
  session.player.BoothOpen = {1, 1, 1, 1, 1, 1};
  session.config.Tickets = 20;
  for (int booth = 1; booth <= 5; ++booth) {
    SCOPED_TRACE(booth);
    // The lowest winning score is just enough to bring the offer at each booth.
    const int score = BoothInfo(booth).WinScore;
    // Key numbers run on across the visits, so the offer's key is noted before each pair is added.
    // The n answers the offer and the k closes the result.
    const std::size_t offerKey = KeysRead();
    Press("nk");
    PlayBooth(session, booth, [score](TSession& s) {
      // A game's last screen drawn to its edges: a box round the whole screen, filled.
      common::DrawBox(s.kit, 1, 1, 80, 24, 3, true);
      for (int row = 2; row <= 23; ++row) common::WriteAt(s.kit, 2, row, 6, std::string(78, '#'));
      s.kit.KitDelay(10);
      return score;
    });
    const VirtualScreen offer = ScreenAtKey(offerKey);
    EXPECT_TRUE(Centered(offer, 1, 14, TitledText(BoothInfo(booth).ResultName)));
    EXPECT_TRUE(ShowsAt(offer, 3, 2, 11, "tickets left tonight:"));
    EXPECT_TRUE(ShowsAt(offer, 4, 20, 6,
                        "From nowhere, a coin lands spinning on the counter.  The Barker's."));
    EXPECT_TRUE(
        ShowsAt(offer, 4, 21, 14,
                "DOUBLE OR NOTHING on your " + std::to_string(score) + "?  [Y] flip  [N] keep"));
    for (int row = 1; row <= 24; ++row) {
      // The filler and the double-line box characters appear nowhere on the offer's own screen, so
      // finding one in any of the cells means the game's last screen wasn't cleared.
      for (int column = 1; column <= 80; ++column) {
        const int glyph = offer.Cp437At(column, row);
        ASSERT_TRUE(glyph != '#' && glyph != 186 && glyph != 205 && glyph != 201)
            << "the game's screen shows through at " << column << "," << row << "\n"
            << offer.Dump();
      }
    }
    // FirstColumn gives 0 for a row with nothing on it, which catches leftovers in characters the
    // loop above doesn't look for.
    for (int row : {3, 16, 17, 18, 19, 22, 23, 24}) EXPECT_EQ(FirstColumn(offer, row), 0) << row;
  }
  EXPECT_TRUE(terminal.ScriptDone());
}

TEST_F(BoothFlow, HeadsDoublesAndKeepingKeeps) {
  // One flip already counted makes this the second, the one that gives NERVE. The 52 below is the
  // chance of heads at NERVE 1.
  session.player.CoinFlips = 1;
  random.Seed(SeedWhere([](common::Random& r) { return r.Below(100) < 52; }));
  Press("Yk");
  BoothResult(session, 3, 200);
  EXPECT_EQ(session.player.Best[2], 400);
  EXPECT_EQ(session.player.Nerve, 1) << "the second flip";
  EXPECT_EQ(ScreenAtPause(1600).Text(4, 21, 54),
            "HEADS!  The Barker's laugh, from nowhere.  400 points!");
  EXPECT_EQ(Music()[1], TuneBigHit);

  // The x doesn't answer the offer, which goes on waiting for the n. Keeping adds the 150 as it
  // is, 400 + 150 = 550, and is not counted as a flip.
  Press("xnk");
  BoothResult(session, 3, 150);
  EXPECT_EQ(session.player.CareerPoints, 550);
  EXPECT_EQ(session.player.CoinFlips, 2);
  EXPECT_TRUE(ScreenAtPause(1100).Contains("The coin stops spinning, almost disappointed"));
}

TEST_F(BoothFlow, OneResultOpensSeveralBoothsAndThenClosingNight) {
  TBacklotPlayer& p = session.player;
  // Booths 4 and 5 are still closed, and the wins, points, flips and mirror are set so that a
  // losing game of 10 points is enough to open both and Closing Night as well.
  p.BoothOpen = {1, 1, 1, 0, 0, 1};
  p.Wins = {20, 10, 10, 0, 0, 0};
  p.CareerPoints = 20000;
  p.CoinFlips = 3;
  p.Nerve = 3;
  p.Give(kHandMirror);
  // The k closes the result; a, b and c close the three unlock screens in the order they come,
  // which makes those screens keys 1 to 3.
  Press("kabc");
  BoothResult(session, 1, 10);
  EXPECT_TRUE(ScreenAtKey(1).Contains("GOLDFISH BOWL TOSS"));
  EXPECT_TRUE(ScreenAtKey(1).Contains("* ACHIEVEMENT UNLOCKED! *"));
  EXPECT_TRUE(ScreenAtKey(2).Contains("THE MIRROR MAZE"));
  const VirtualScreen closing = ScreenAtKey(3);
  EXPECT_TRUE(closing.Contains("\"It's time.  CLOSING NIGHT is on the board.\""));
  EXPECT_EQ(closing.Find("- press any key -").value().row, 20);
  const TBacklotPlayer stored = StoredPlayer();
  EXPECT_EQ(stored.BoothOpen, (std::array<uint8_t, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(stored.ClosingOpen, 1);
  EXPECT_TRUE(terminal.ScriptDone());
}

TEST_F(BoothFlow, WithG2WinsZeroRapidDartsOpensAfterAnySkeeGame) {
  // With the needed wins set to 0, even a game that scored nothing opens the booth. The second k
  // closes the unlock screen.
  session.config.G2Wins = 0;
  Press("kk");
  BoothResult(session, 1, 0);
  EXPECT_EQ(StoredPlayer().BoothOpen[1], 1);
  EXPECT_TRUE(Screen().Contains("RAPID DARTS"));
}

TEST_F(BoothFlow, ClosingNightNeedsTheMirrorOrTheAlley) {
  TBacklotPlayer& p = session.player;
  p.BoothOpen.fill(1);
  // Open booths and 40 wins aren't enough alone: the first check finds nothing until the alley
  // flag is set, here without the mirror.
  p.Wins[0] = 40;
  EXPECT_FALSE(CheckUnlocks(session).Any());
  p.Set(kAlleyComplete);
  EXPECT_TRUE(CheckUnlocks(session).ClosingNight);
  // CheckUnlocks records what it opens on the player as well as reporting it, so a repeated call
  // finds nothing new. Keep this order, since each call changes what the next one sees.
  EXPECT_FALSE(CheckUnlocks(session).Any()) << "once";
}

}  // namespace
}  // namespace backlot
