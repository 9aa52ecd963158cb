// A booth game's ticket, result, statistics and the booths and Final Night it opens.
#include "midway/lot/booth_flow.h"

#include <gtest/gtest.h>

#include <string>

#include "midway/lot/tunes.h"
#include "tests/midway/midway_fixture.h"

namespace midway::menutest {
namespace {

using testsupport::VirtualScreen;

// Drives what follows a booth game: the counts in the player record, the result screen, newly
// opened booths and the save. Keys are queued beforehand with Press, one for each screen that
// waits, and ScreenAtKey(n) gives the screen as it stood at key n, counted from 0. The number of
// keys read therefore also tells how many screens appeared. Booths are numbered from 1, but the
// player's arrays are indexed from 0, so booth 3 is Plays[2].
class BoothFlowTest : public MidwayTest {
 protected:
  // A stand-in for a booth game: counts its calls and scores what it is told.
  BoothGame Scoring(int score) {
    // Captures this, so the returned game may be called only while the fixture is alive.
    return [this, score](TSession&) {
      ++gamesPlayed;
      return score;
    };
  }
  // Tells a game that was never started from one that ran and scored 0.
  int gamesPlayed = 0;
};

TEST_F(BoothFlowTest, WinningGameCountsEverywhereAndIsSaved) {
  session.MusicOn = true;
  session.player.Best[0] = 40;
  session.player.Plays[0] = 2;
  session.player.BoothPoints[0] = 70;
  session.player.CareerPoints = 70;
  Press("k");  // the result screen
  Press("k");  // Duck Shoot opens
  // Booth 1 is won from 60, so 75 is a win. It replaces the best of 40, lifts both point totals
  // from 70 to 145, and as the first win there it opens booth 2.
  RecordBoothResult(session, 1, 75);

  // The session's copy and the stored one must agree; a count changed only after the save would
  // show up in the second.
  for (const TMidwayPlayer& p : {session.player, StoredPlayer()}) {
    EXPECT_EQ(p.Plays[0], 3);
    EXPECT_EQ(p.Wins[0], 1);
    EXPECT_EQ(p.Best[0], 75);
    EXPECT_EQ(p.BoothPoints[0], 145);
    EXPECT_EQ(p.CareerPoints, 145);
    EXPECT_EQ(p.BoothOpen[1], 1);
  }
  const VirtualScreen result = ScreenAtKey(0);
  EXPECT_EQ(result.Cp437At(20, 7), 201);
  EXPECT_EQ(result.Cp437At(60, 15), 188);
  EXPECT_EQ(result.Fg(20, 7), 3);
  // Centred by (80 - length) / 2 + 1 in whole numbers: the 9 characters of RING TOSS give 35 + 1 =
  // 36.
  EXPECT_EQ(result.Find("RING TOSS"), (VirtualScreen::Position{36, 9}));
  EXPECT_EQ(result.Fg(36, 9), 15);
  EXPECT_EQ(result.Find("SCORE: 75"), (VirtualScreen::Position{36, 11}));
  EXPECT_EQ(result.Fg(36, 11), 14);
  EXPECT_EQ(result.Find("* A WINNING GAME! *"), (VirtualScreen::Position{31, 13}));
  EXPECT_EQ(result.Fg(31, 13), 10);
  EXPECT_EQ(result.Find("- press any key -"), (VirtualScreen::Position{32, 17}));
  EXPECT_TRUE(result.Contains("secrets"));
  // Only the first tune is checked here, since the opening of the next booth plays one of its own.
  EXPECT_EQ(Music().at(0), TuneWin);
}

TEST_F(BoothFlowTest, LosingGameKeepsTheBestAndOpensNothing) {
  session.MusicOn = true;
  session.player.Best[1] = 50;
  session.player.BoothOpen[1] = 1;
  Press("k");
  RecordBoothResult(session, 2, 30);
  EXPECT_EQ(session.player.Plays[1], 1);
  EXPECT_EQ(session.player.Wins[1], 0);
  EXPECT_EQ(session.player.Best[1], 50);
  EXPECT_EQ(StoredPlayer().CareerPoints, 30);
  const VirtualScreen result = ScreenAtKey(0);
  EXPECT_TRUE(result.Contains("DUCK SHOOT GALLERY"));
  EXPECT_EQ(result.Find("Better luck next time, friend."), (VirtualScreen::Position{26, 13}));
  EXPECT_EQ(result.Fg(26, 13), 8);
  EXPECT_EQ(Music(), std::vector<std::string>{TuneLose});
  // A single key read means that no opening screen followed the result.
  EXPECT_EQ(KeysRead(), 1u);
}

TEST_F(BoothFlowTest, WinScoreOfEachBoothDecidesTheWin) {
  struct Case {
    int booth, score;
    bool win;
  };
  // The Fun House counts any exit (score 1) as a win; a quit game with 0 is a plain play.
  const Case cases[] = {{1, 59, false}, {1, 60, true},  {3, 99, false}, {3, 100, true},
                        {4, 85, true},  {5, 59, false}, {6, 1, true},   {6, 0, false}};
  // With everything open already, no case can add an opening screen, so each one reads a single
  // key and the last key read belongs to its result.
  session.player.BoothOpen.fill(1);
  session.player.FinalUnlocked = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "booth " << c.booth << " score " << c.score);
    // Counts carry over from case to case, so each is compared with a copy taken just before it.
    const TMidwayPlayer before = session.player;
    Press("k");
    RecordBoothResult(session, c.booth, c.score);
    EXPECT_EQ(session.player.Plays[c.booth - 1], before.Plays[c.booth - 1] + 1);
    EXPECT_EQ(session.player.Wins[c.booth - 1], before.Wins[c.booth - 1] + (c.win ? 1 : 0));
    EXPECT_EQ(ScreenAtKey(KeysRead() - 1).Contains("* A WINNING GAME! *"), c.win);
  }
}

TEST_F(BoothFlowTest, HighStrikerOpensBeforeDuckShootOnPointsAlone) {
  // Ten points bring this to exactly 2000, booth 4's threshold, while a score of 10 is no win and
  // leaves booth 2 shut.
  session.player.CareerPoints = 1990;
  Press("kk");
  RecordBoothResult(session, 1, 10);
  EXPECT_EQ(StoredPlayer().BoothOpen, (std::array<uint8_t, 6>{1, 0, 0, 1, 0, 0}));
  const VirtualScreen opened = ScreenAtKey(1);
  EXPECT_EQ(opened.Find(">> HIGH STRIKER <<"), (VirtualScreen::Position{32, 13}));
  EXPECT_EQ(opened.Fg(32, 13), 12);
  EXPECT_TRUE(opened.Contains("ACHIEVEMENT UNLOCKED!"));
  EXPECT_EQ(opened.Find("The crowd parts... a new booth lights up:"),
            (VirtualScreen::Position{20, 11}));
  EXPECT_EQ(opened.Cp437At(14, 7), 201);
  EXPECT_EQ(opened.Fg(14, 7), 14);
  EXPECT_EQ(opened.Cp437At(66, 15), 188);
  EXPECT_EQ(KeysRead(), 2u);
}

TEST_F(BoothFlowTest, OneGameCanOpenSeveralBoothsEachWithItsScreen) {
  session.player.CareerPoints = 1990;
  Press("kkk");
  // One result meets two conditions: 60 is a win, which opens booth 2, and 1990 + 60 = 2050 passes
  // the 2000 points for booth 4. The screens come in booth order. Booth 3 stays shut for lack of
  // plays.
  RecordBoothResult(session, 1, 60);
  EXPECT_TRUE(ScreenAtKey(1).Contains(">> DUCK SHOOT GALLERY <<"));
  EXPECT_TRUE(ScreenAtKey(2).Contains(">> HIGH STRIKER <<"));
  EXPECT_EQ(StoredPlayer().BoothOpen, (std::array<uint8_t, 6>{1, 1, 0, 1, 0, 0}));
}

TEST_F(BoothFlowTest, BoothSixThenFinalNightScreensInARow) {
  session.MusicOn = true;
  session.player.BoothOpen = {1, 1, 1, 1, 1, 0};
  // The lost game's 10 points make 9000, and the wins below already add up to 50, so booth 6
  // opens. That completes the six booths, and with 3 maze exits on record Final Night opens in the
  // same call.
  session.player.CareerPoints = 8990;
  session.player.Wins = {20, 10, 10, 5, 5, 0};
  session.player.MazeExits = 3;
  Press("kkk");
  RecordBoothResult(session, 5, 10);

  EXPECT_TRUE(ScreenAtKey(1).Contains(">> FUN HOUSE MAZE <<"));
  const VirtualScreen final = ScreenAtKey(2);
  EXPECT_EQ(final.Cp437At(10, 6), 201);
  EXPECT_EQ(final.Fg(10, 6), 12);
  EXPECT_EQ(final.Cp437At(70, 16), 188);
  struct Line {
    int row, colour;
    std::string text;
  };
  const Line lines[] = {
      {8, 12, "The midway lights flicker... and go dark."},
      {10, 15, "One tent at the end of the fairground begins to glow."},
      {12, 14, "* * *  F I N A L   N I G H T   I S   O P E N  * * *"},
      {14, 7, "The Barker is waiting for you.  [F] from the midway menu."},
      {18, 8, "- press any key -"},
  };
  for (const Line& line : lines) {
    const int column = (80 - static_cast<int>(line.text.size())) / 2 + 1;
    EXPECT_EQ(final.Find(line.text), (VirtualScreen::Position{column, line.row})) << line.text;
    EXPECT_EQ(final.Fg(column, line.row), line.colour) << line.text;
  }
  const TMidwayPlayer saved = StoredPlayer();
  EXPECT_EQ(saved.BoothOpen[5], 1);
  EXPECT_EQ(saved.FinalUnlocked, 1);
  // The lost game's tune comes first, then one fanfare for each of the two opening screens.
  EXPECT_EQ(Music(), (std::vector<std::string>{TuneLose, TuneFanfare, TuneFanfare}));
  EXPECT_EQ(KeysRead(), 3u);
}

TEST_F(BoothFlowTest, EachOpeningConditionAtItsThreshold) {
  struct Case {
    int booth;
    // Puts the record just at the threshold or one short of it. Where a booth has two conditions,
    // the setter keeps the other one met, so the tested value alone decides.
    void (*set)(TMidwayPlayer&, bool met);
  };
  // Default thresholds: G3PLAYS 3, G4POINTS 2000, G5WINS 25, G6POINTS 9000, G6WINS 50.
  const Case cases[] = {
      {2, [](TMidwayPlayer& p, bool met) { p.Wins[0] = met ? 1 : 0; }},
      {3,
       [](TMidwayPlayer& p, bool met) {
         p.Plays[0] = 3;
         p.Plays[1] = met ? 3 : 2;
       }},
      {4, [](TMidwayPlayer& p, bool met) { p.CareerPoints = met ? 2000 : 1999; }},
      {5,
       [](TMidwayPlayer& p, bool met) {
         p.Wins = {25, 0, 0, 0, 0, 0};
         p.RangBell = met ? 1 : 0;
       }},
      {5,
       [](TMidwayPlayer& p, bool met) {
         p.Wins = {met ? 25 : 24, 0, 0, 0, 0, 0};
         p.RangBell = 1;
       }},
      {6,
       [](TMidwayPlayer& p, bool met) {
         p.CareerPoints = 9000;
         p.Wins = {met ? 50 : 49, 0, 0, 0, 0, 0};
       }},
      {6,
       [](TMidwayPlayer& p, bool met) {
         p.CareerPoints = met ? 9000 : 8999;
         p.Wins = {50, 0, 0, 0, 0, 0};
       }},
  };
  for (const Case& c : cases) {
    for (bool met : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "booth " << c.booth << " met " << met);
      session.player = TMidwayPlayer{};
      // The other booths are open already, so the booth under test is the only one CheckUnlocks
      // can report.
      session.player.BoothOpen.fill(1);
      session.player.BoothOpen[c.booth - 1] = 0;
      c.set(session.player, met);
      // Asked before CheckUnlocks, which marks the booth open and so changes the record.
      EXPECT_EQ(BoothConditionMet(session, c.booth), met);
      const TUnlock opened = CheckUnlocks(session);
      EXPECT_EQ(opened.Booth, met ? c.booth : 0);
      EXPECT_EQ(session.player.BoothOpen[c.booth - 1], met ? 1 : 0);
    }
  }
}

TEST_F(BoothFlowTest, FinalNightOpensOnceWithAllBoothsAndEnoughExits) {
  session.player.BoothOpen.fill(1);
  session.player.MazeExits = 2;
  // Two exits are one short, although every booth is open.
  EXPECT_FALSE(CheckUnlocks(session).Any());
  session.player.MazeExits = 3;
  session.player.BoothOpen[2] = 0;
  EXPECT_EQ(CheckUnlocks(session).Booth, 0) << "booth 3's own condition is not met";
  EXPECT_EQ(session.player.FinalUnlocked, 0);
  session.player.BoothOpen[2] = 1;
  EXPECT_TRUE(CheckUnlocks(session).FinalNight);
  EXPECT_EQ(session.player.FinalUnlocked, 1);
  // A second call finds FinalUnlocked set and reports nothing, so the opening is announced once.
  EXPECT_FALSE(CheckUnlocks(session).Any());
}

TEST_F(BoothFlowTest, PlayBoothSpendsTicketsThenPlaysAndRecords) {
  session.player.BoothOpen[2] = 1;
  Press("k");
  PlayBooth(session, 3, Scoring(120));
  EXPECT_EQ(gamesPlayed, 1);
  const TMidwayPlayer saved = StoredPlayer();
  // Booth 3 costs two tickets, counted up from none used.
  EXPECT_EQ(saved.TicketsUsed, 2);
  EXPECT_EQ(saved.Plays[2], 1);
  EXPECT_EQ(saved.Wins[2], 1);
  EXPECT_EQ(saved.Best[2], 120);
}

TEST_F(BoothFlowTest, OutOfTicketsSpendsAndRecordsNothing) {
  session.player.BoothOpen[2] = 1;
  // Of 8 tickets a day this leaves 1, which is less than booth 3's price of 2. The player is
  // turned away with that ticket unspent; it is not taken as part payment.
  session.player.TicketsUsed = 7;
  // Puts the 7 on file, so that reading 7 back later shows the refusal left the stored count
  // alone.
  SavePlayer(session);
  Press("k");
  PlayBooth(session, 3, Scoring(120));
  EXPECT_EQ(gamesPlayed, 0);
  const TMidwayPlayer saved = StoredPlayer();
  EXPECT_EQ(saved.TicketsUsed, 7);
  EXPECT_EQ(saved.Plays[2], 0);
  const VirtualScreen screen = ScreenAtKey(0);
  const std::string barker = "BARKER: \"Out of tickets, friend!\"";
  EXPECT_EQ(screen.Find(barker), (VirtualScreen::Position{24, 10}));
  EXPECT_EQ(screen.Fg(24, 10), 12);
  const std::string back = "Come back tomorrow - 8 fresh tickets every day.";
  EXPECT_EQ(screen.Find(back), (VirtualScreen::Position{17, 12}));
  EXPECT_EQ(screen.Fg(17, 12), 7);
  EXPECT_EQ(screen.Find("- press any key -"), (VirtualScreen::Position{32, 14}));
  EXPECT_TRUE(screen.Contains("secrets"));
}

TEST_F(BoothFlowTest, EachGameStartsFromASeedTakenFromTheClock) {
  int drawn = -1;
  const BoothGame drawing = [&drawn](TSession& s) {
    // Drawn from a million values, so two different seeds would hardly ever agree by chance.
    drawn = s.random.Below(1'000'000);
    return 0;
  };
  Press("k");
  PlayBooth(session, 1, drawing);
  // Copied now, because the second run writes to the same variable through the lambda's reference.
  const int first = drawn;

  // Another session at the same moment draws the same, whatever its generator held before.
  MidwayBench other(12345);
  other.terminal.KeyAt(other.clock.NowMs() + kKeyGapMs, "k");
  other.kit.Attach(other.factory.OpenSocket(1));
  // Shares the first session's directory, so the load below finds the same Pat on file.
  other.session.dir = dir.path();
  LoadPlayer(other.session, "Pat");
  // The clock supplies the seed when the game starts, so the 12345 given to this bench must leave
  // no trace in the draw.
  PlayBooth(other.session, 1, drawing);
  EXPECT_EQ(drawn, first);
}

}  // namespace
}  // namespace midway::menutest
