// The back-lot menu as the caller sees it, its keys, and the typed words.
#include "backlot/lot/menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backlot/lot/tunes.h"
#include "backlot/shell/secret_words.h"
#include "tests/backlot/backlot_fixture.h"

namespace backlot {
namespace {

// Each test sets up the session, runs the real menu loop over a prepared string of keys and then
// reads the results: the screens, the stored player record and the music sent. ScreenAtKey(n)
// counts from 0 and gives the screen as it stood when key n of the script was awaited, so
// ScreenAtKey(0) is the menu before anything was pressed.
class Menu : public BacklotTest {
 protected:
  int games = 0;
  // Puts the same stub in every slot. It adds to games and returns 0, so a test learns how many
  // booths were entered but not which ones.
  TLotRoutes Routes() {
    TLotRoutes routes;
    for (auto& game : routes.Games) {
      game = [this](TSession&) {
        ++games;
        return 0;
      };
    }
    return routes;
  }
  // The keys are queued before the loop starts, and the loop runs until one of them leaves the
  // menu, which is why the scripts here end in q. It can be called twice in a test; session and
  // output then carry over.
  void Run(const std::string& keys) {
    Press(keys);
    MenuLoop(session, Routes());
  }
};

TEST_F(Menu, TheScreenCellByCell) {
  session.config.BbsName = "The |0AGreen Room";
  // More tickets are used than the caller is allowed, and the stat line must then show 0 left, not
  // a negative number.
  session.player.TicketsUsed = 11;  // TICKETS was lowered since
  session.player.Charm = 3;
  // The stat line shows the sum over the booths: 2 + 1 gives "wins: 3".
  session.player.Wins = {2, 1, 0, 0, 0, 0};
  session.player.BoothOpen[1] = 1;
  session.player.Best[0] = 310;
  session.player.CareerPoints = 1234;
  Run("q");
  const VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Text(33, 1, 14), "\u263C THE BACK LOT");
  EXPECT_EQ(s.Fg(35, 1), 15);
  // The |0A in the name is shown as plain text, not taken as a colour code, and it counts towards
  // the centring: 46 characters start at column (80 - 46) / 2 + 1 = 18.
  EXPECT_EQ(s.Text(18, 2, 46), "SEASON TWO: AFTER HOURS  at  The |0AGreen Room");
  EXPECT_EQ(s.Text(4, 4, 6), "CHARM ");
  EXPECT_EQ(s.Fg(4, 4), 13);
  EXPECT_EQ(s.Text(10, 4, 2), " 3");
  EXPECT_EQ(s.Fg(11, 4), 15);
  EXPECT_EQ(s.Text(14, 4, 6), "NERVE ");
  EXPECT_EQ(s.Fg(14, 4), 12);
  EXPECT_EQ(s.Text(24, 4, 5), "LUCK ");
  EXPECT_EQ(s.Text(34, 4, 7), "wins: 3");
  EXPECT_EQ(s.Text(45, 4, 12), "points: 1234");
  EXPECT_EQ(s.Text(62, 4, 11), "tickets:  0");
  EXPECT_EQ(s.Fg(62, 4), 11);
  EXPECT_EQ(s.Cp437At(4, 5), 196);
  EXPECT_EQ(s.Cp437At(77, 5), 196);
  EXPECT_EQ(s.Text(8, 8, 37), "[1] Skee Ball         1 tkt  best 310");
  EXPECT_EQ(s.Fg(8, 8), 14);
  EXPECT_EQ(s.Fg(12, 8), 11);
  EXPECT_EQ(s.Fg(30, 8), 7);
  EXPECT_EQ(s.Text(8, 10, 35), "[2] Rapid Darts       2 tkt  best 0");
  EXPECT_EQ(s.Text(8, 12, 26), "[3] Plinko            dark");
  EXPECT_EQ(s.Fg(8, 12), 8);
  EXPECT_EQ(s.Text(8, 18, 26), "[6] Sideshow Alley    dark");
  EXPECT_EQ(s.Char(58, 8), U' ') << "no Closing Night line yet";
  EXPECT_EQ(s.Text(58, 10, 15), "[H] high scores");
  EXPECT_EQ(s.Fg(58, 10), 14);
  EXPECT_EQ(s.Fg(62, 10), 11);
  EXPECT_EQ(s.Text(58, 11, 16), "[V] your pockets");
  EXPECT_EQ(s.Text(58, 12, 16), "[?] how it works");
  EXPECT_EQ(s.Text(58, 13, 13), "[X] tunes: ON");
  EXPECT_EQ(s.Text(58, 14, 17), "[Q] leave the lot");
  // The hint whole, to its closing quote: it fits the row's 78 columns from column 3.
  EXPECT_EQ(s.Text(3, 22, 78),
            "MARGUERITE: \"Play both lanes a while.  Fifteen hundred points buys the pegs.\" ");
  EXPECT_EQ(s.Fg(3, 22), 3);
  EXPECT_EQ(s.Text(4, 20, 27), "Your pleasure, after hours?");
  EXPECT_EQ(s.Fg(4, 20), 15);
  EXPECT_EQ(s.Char(9, 23), U'?');
  EXPECT_EQ(s.Text(64, 23, 8), "eggs 0/6");
  EXPECT_EQ(s.Text(64, 24, 8), "log  0/5");
  EXPECT_EQ(s.Fg(69, 24), 14);
  EXPECT_EQ(s.Cp437At(8, 24), 205);
  EXPECT_EQ(s.Cp437At(9, 24), 202);
}

// A BBS name longer than the room beside the heading is cut to fit the row: the heading from
// column 1, the name to column 80, nothing wrapped onto the next row.
TEST_F(Menu, ALongBbsNameIsCutToTheHeadingsRow) {
  const std::string name = "The Extraordinarily Long-Named Midnight Carnival BBS of Doom";
  ASSERT_EQ(name.size(), 60u);
  session.config.BbsName = name;
  Run("q");
  const VirtualScreen s = ScreenAtKey(0);
  // The heading with its "  at  " takes 29 columns, which leaves 80 - 29 = 51 of the name's 60
  // characters.
  EXPECT_EQ(s.Text(1, 2, 80), "SEASON TWO: AFTER HOURS  at  " + name.substr(0, 51));
  EXPECT_EQ(s.Fg(80, 2), 8);
  EXPECT_EQ(s.Text(1, 3, 80), std::string(80, ' '));
  EXPECT_EQ(s.Text(4, 4, 6), "CHARM ") << "the stat line stays in its place";
}

// Every hint fits its row whole, closing quote included.
TEST_F(Menu, EveryHintFitsItsRowWhole) {
  TBacklotPlayer p = session.player;
  std::vector<std::string> hints;
  // The booths are opened one after another and stay open, so LotHint passes through each stage of
  // the season. With the two closing stages that makes eight hints.
  for (int open = 1; open <= 6; ++open) {
    p.BoothOpen[static_cast<size_t>(open - 1)] = 1;
    hints.push_back(LotHint(p));
  }
  p.ClosingOpen = 1;
  hints.push_back(LotHint(p));
  p.SeasonComplete = 1;
  hints.push_back(LotHint(p));
  for (const std::string& hint : hints) {
    // A hint starts at column 3, so 78 characters take it exactly to column 80.
    EXPECT_LE(hint.size(), 78u) << hint;
    EXPECT_EQ(hint.back(), '"') << hint;
  }
}

TEST_F(Menu, HintsFollowWhatIsStillDark) {
  TBacklotPlayer p;
  p.BoothOpen = {1, 0, 0, 0, 0, 0};
  EXPECT_EQ(LotHint(p).substr(0, 5), "OTTO:");
  p.BoothOpen = {1, 1, 1, 1, 1, 1};
  EXPECT_EQ(LotHint(p).substr(0, 7), "CALLIE:");
  p.ClosingOpen = 1;
  EXPECT_EQ(LotHint(p), "MARGUERITE: \"Closing Night is on the board.  [F], when you're ready.\"");
  // ClosingOpen is still set here, so a finished season must win over an open Closing Night.
  p.SeasonComplete = 1;
  EXPECT_EQ(LotHint(p), "\"The back lot is quiet now.  It remembers you.\"");
}

TEST_F(Menu, DarkBoothsDoNothingAndOpenOnesPlayTheirGames) {
  Run("2q");
  EXPECT_EQ(games, 0);
  session.player.BoothOpen.fill(1);
  session.player.ClosingOpen = 1;
  // Booths 4, 1 and 5 cost 2, 1 and 3 tickets, in the order of the sum below. The stubs don't
  // touch the player, so the tickets and plays in the stored record must come from the menu's
  // side. Plays counts from 0, so key 4 is Plays[3].
  Run("4k1k5kq");
  EXPECT_EQ(games, 3);
  EXPECT_EQ(StoredPlayer().TicketsUsed, 2 + 1 + 3);
  EXPECT_EQ(StoredPlayer().Plays[3], 1);
  EXPECT_EQ(StoredPlayer().Plays[4], 1);
}

TEST_F(Menu, HShowsTheThreeBoardsAndQuestionMarkTheHelp) {
  // The digits turn the three board pages and must not enter booths: H opens the first board, 1
  // and 2 move on, and 3 returns to the menu, where ? is key 4.
  Run("H123?kq");
  EXPECT_TRUE(ScreenAtKey(1).Contains("BACK LOT HIGH SCORES"));
  EXPECT_TRUE(ScreenAtKey(2).Contains("JAMBOREE HEROES"));
  EXPECT_TRUE(ScreenAtKey(3).Contains("EGG HUNTERS & LOG KEEPERS"));
  EXPECT_TRUE(ScreenAtKey(4).Contains("Your pleasure, after hours?"));
  EXPECT_TRUE(ScreenAtKey(5).Contains("HOW THE BACK LOT WORKS"));
  EXPECT_TRUE(ScreenAtKey(6).Contains("Your pleasure, after hours?"));
}

TEST_F(Menu, XTurnsTunesOffAndOnAndSavesTheWish) {
  // The small x turns the tunes off, seen on the screen at key 1, and the capital X turns them on
  // again, so both cases of the key work and the stored wish ends at 1.
  Run("xXq");
  EXPECT_EQ(StoredPlayer().MusicPref, 1);
  EXPECT_TRUE(session.MusicOn);
  EXPECT_EQ(Music().back(), TuneMusicOn);
  EXPECT_EQ(ScreenAtKey(1).Text(58, 13, 14), "[X] tunes: off");
}

// Each call's result replaces the one before, so word tells what the last character completed. In
// "klizard" the k falls out of the six-letter window when the d arrives. In "LIZ1ARD" the 1
// empties the window and only ARD is left. Those letters are then pushed out by "xencore", and the
// finished word leaves the window empty, so its letters can't count towards another match. Letter
// case doesn't matter.
TEST(TypedWordWindow, KeepsTheLastSixLettersAndClearsOnAnythingElse) {
  std::string window;
  Word word = Word::None;
  for (char c : std::string("klizard")) word = AddToWindow(window, c);
  EXPECT_EQ(word, Word::Lizard);
  for (char c : std::string("LIZ1ARD")) word = AddToWindow(window, c);
  EXPECT_EQ(word, Word::None);
  EXPECT_EQ(window, "ARD");
  for (char c : std::string("xencore")) word = AddToWindow(window, c);
  EXPECT_EQ(word, Word::Encore);
  EXPECT_EQ(window, "");
}

TEST_F(Menu, LizardAfterAKShowsThePoemAndItsEggOnce) {
  // The d at key 6 completes the word, so the poem waits at key 7. The p closes it and the e
  // closes the egg screen. The second LIZARD shows the poem again but no egg screen, so a single p
  // is enough before q.
  Run("klizardpeLIZARDpq");
  EXPECT_EQ(Count(terminal.Output(), "THE PICKLE'S ANSWER"), 3) << "two poems, one egg screen";
  EXPECT_EQ(StoredPlayer().EggFound[0], 1);
  EXPECT_EQ(StoredPlayer().Charm, 1);
  const VirtualScreen poem = ScreenAtKey(7);
  EXPECT_EQ(poem.Cp437At(29, 2), 3);
  EXPECT_EQ(poem.Fg(31, 2), 10);
  EXPECT_EQ(poem.Find("- press any key -").value().row, 18);
}

TEST_F(Menu, ADigitBreaksTheWordButWithMusicOffAnXDoesNot) {
  Run("liz1ardq");
  EXPECT_EQ(Count(terminal.Output(), "PICKLE"), 0);
  session.config.MusicAllowed = false;
  // LIZXARD doesn't contain LIZARD, so the menu must drop the x before it reaches the letter
  // window; adding it or clearing the window would both spoil the word. The count of 2 is one poem
  // and one egg screen, as the first run added none.
  Run("lizxardpeq");
  EXPECT_EQ(Count(terminal.Output(), "PICKLE"), 2);
  EXPECT_FALSE(Screen().Contains("[X]"));
}

TEST_F(Menu, EncoreWithTunesOnPlaysTheLullabyWithoutAsking) {
  Run("encorekkq");
  EXPECT_EQ(Count(terminal.Output(), "Turn up the tunes?"), 0);
  const std::vector<std::string> music = Music();
  EXPECT_NE(std::find(music.begin(), music.end(), TuneLullaby), music.end());
  const VirtualScreen s = ScreenAtKey(6);
  EXPECT_TRUE(s.Contains("( the calliope, after hours )"));
  EXPECT_TRUE(s.Contains("You won't."));
  EXPECT_EQ(StoredPlayer().EggFound[1], 1);
}

TEST_F(Menu, EncoreWithTunesOffAsksAndYesTurnsThemOn) {
  session.MusicOn = false;
  // The word ends at key 5, so the question waits at key 6 and Y answers it. Yes changes both the
  // running session and the stored wish, and the lullaby is followed by the egg's own tune.
  Run("encoreYkkq");
  EXPECT_TRUE(ScreenAtKey(6).Contains(
      "\"...she is willing to play it for you.  Turn up the tunes? [Y/N]\""));
  EXPECT_TRUE(session.MusicOn);
  EXPECT_EQ(StoredPlayer().MusicPref, 1);
  EXPECT_EQ(Music().back(), TuneEgg);
  EXPECT_EQ(Count(terminal.Output(), "( the calliope, after hours )"), 1);
}

TEST_F(Menu, PocketsShowKeepsakesAndPages) {
  session.player.Give(kBrassRing);
  session.player.Give(kCyanGlassShard);
  // Bit 0 stands for page 1, so 0x04 is page 3 alone. Missing pages keep their rows: page 1 is on
  // row 16 and page 3 on row 18.
  session.player.LogPages = 0x04;
  Run("vkq");
  const VirtualScreen s = ScreenAtKey(1);
  EXPECT_EQ(s.Text(6, 6, 12), "\u25A0 Brass Ring");
  EXPECT_EQ(s.Fg(8, 6), 11);
  EXPECT_EQ(s.Text(6, 7, 18), "\u25A0 Cyan Glass Shard");
  EXPECT_EQ(s.Text(4, 15, 36), "THE RINGMASTER'S LOG  (1 of 5 pages)");
  EXPECT_EQ(s.Text(6, 18, 34), "\u25A0 Page 3 - a corner of a coastline");
  EXPECT_EQ(s.Fg(8, 18), 6);
  EXPECT_EQ(s.Text(6, 16, 24), "\u25A0 Page 1 - still missing");
  EXPECT_EQ(s.Find("- press any key -").value().row, 22);
}

}  // namespace
}  // namespace backlot
