// The midway menu driven by scripted keys: booths, Final Night, typed words, the music toggle.
#include <gtest/gtest.h>

#include <string>

#include "midway/lot/menu.h"
#include "midway/lot/tunes.h"
#include "midway/shell/secrets.h"
#include "tests/midway/midway_fixture.h"

namespace midway::menutest {
namespace {

using testsupport::VirtualScreen;

// The booths, Final Night and the boards are replaced by stubs that only count their calls, so a
// test sees what the menu itself does around them. A test queues its whole script with Press
// before Run, because MenuLoop returns only once it has read a Q. Screens are then looked up by
// the index of the key that was read while they were showing.
class MenuLoopTest : public MidwayTest {
 protected:
  MenuLoopTest() {
    for (int booth = 1; booth <= kBooths; ++booth) {
      // The booth number is captured by value, since the loop variable is gone by the time the
      // menu calls the route. Booths count from 1 and the array from 0, so booth 1 is Booths[0].
      routes.Booths[booth - 1] = [this, booth](TSession&) {
        gamesPlayed.push_back(booth);
        // A score of 75 counts as a win at Ring Toss: one play of booth 1 must leave Wins[0] at 1
        // and open booth 2.
        return 75;
      };
    }
    routes.FinalNight = [this](TSession&) { ++finalNights; };
    routes.ShowBoards = [this](TSession&) { ++boards; };
  }

  void Run() { MenuLoop(session, routes); }

  TMidwayRoutes routes;
  std::vector<int> gamesPlayed;
  int finalNights = 0;
  int boards = 0;
};

TEST_F(MenuLoopTest, QLeavesAtOnce) {
  Press("q");
  Run();
  EXPECT_EQ(KeysRead(), 1u);
  EXPECT_TRUE(ScreenAtKey(0).Contains("THE MIDWAY"));
}

TEST_F(MenuLoopTest, OpenBoothIsPlayedAndItsResultRecorded) {
  // The keys are read as 0 for '1', 1 and 2 for the two 'k's and 3 for 'Q', so ScreenAtKey(3) is
  // the menu redrawn after the game.
  Press("1kkQ");  // play, result screen, Duck Shoot opens, leave
  Run();
  EXPECT_EQ(gamesPlayed, std::vector<int>{1});
  const TMidwayPlayer saved = StoredPlayer();
  EXPECT_EQ(saved.TicketsUsed, 1);
  EXPECT_EQ(saved.Wins[0], 1);
  EXPECT_EQ(saved.BoothOpen[1], 1);
  EXPECT_TRUE(ScreenAtKey(3).Contains("[2] "));
  // Booth n stands on row 8 + n, so booth 2 is on row 10. Its bracketed number is drawn in colour
  // 10 when open and 8 when closed.
  EXPECT_EQ(ScreenAtKey(3).Fg(6, 10), 10) << "Duck Shoot now shows as open";
}

TEST_F(MenuLoopTest, ClosedBoothSpendsNothingAndTheBarkerSaysSo) {
  session.MusicOn = true;
  Press("2Q");
  const int64_t start = clock.NowMs();
  Run();
  EXPECT_TRUE(gamesPlayed.empty());
  EXPECT_EQ(StoredPlayer().TicketsUsed, 0);
  EXPECT_EQ(session.player.Plays[1], 0);
  EXPECT_EQ(Music(), std::vector<std::string>{TuneMiss});
  // The message stands for 1400 ms; the next key comes later, to a fresh menu.
  EXPECT_GE(clock.NowMs() - start, 1400);
  const std::string line = "BARKER: \"That booth's closed, friend! Keep playing!\"";
  // No key is read while this message stands, so ScreenAtKey cannot find it. FirstScreenShowing
  // looks through the flushed screens instead.
  const VirtualScreen message = FirstScreenShowing(line);
  // The line is 52 characters long, so it starts at column (80 - 52) / 2 + 1 = 15. The blank check
  // further down then covers columns 4 to 14, where remains of a longer hint would show.
  const int column = (80 - static_cast<int>(line.size())) / 2 + 1;
  EXPECT_EQ(message.Find(line), (VirtualScreen::Position{column, 21})) << message.Dump();
  EXPECT_EQ(message.Fg(column, 21), 12);
  EXPECT_EQ(message.Text(4, 21, column - 4), std::string(column - 4, ' '));
}

TEST_F(MenuLoopTest, OutOfTicketsAtTheMenuSpendsNothing) {
  // Eight used out of the default eight a day leaves none. The record is saved first so that the
  // stored copy also starts at 8 and a ticket wrongly spent would show as 9.
  session.player.TicketsUsed = 8;
  SavePlayer(session);
  Press("1kQ");
  Run();
  EXPECT_TRUE(gamesPlayed.empty());
  EXPECT_EQ(StoredPlayer().TicketsUsed, 8);
  EXPECT_EQ(StoredPlayer().Plays[0], 0);
  // Unlike the closed booth's message, this one waits for a key, so it is on the screen when key
  // 1, the 'k', is read.
  EXPECT_TRUE(ScreenAtKey(1).Contains("BARKER: \"Out of tickets, friend!\""));
}

TEST_F(MenuLoopTest, LockedFinalNightGivesTheColdWind) {
  Press("fQ");
  Run();
  EXPECT_EQ(finalNights, 0);
  const std::string line = "A cold wind moves through the dark tent flaps...";
  const VirtualScreen message = FirstScreenShowing(line);
  // The line has 48 characters, and (80 - 48) / 2 + 1 gives column 17.
  EXPECT_EQ(message.Find(line), (VirtualScreen::Position{17, 21}));
  EXPECT_EQ(message.Fg(17, 21), 8);
}

TEST_F(MenuLoopTest, FinalNightOnceUnlockedOrComplete) {
  struct Case {
    uint8_t unlocked, complete;
  };
  // Either flag alone must open the tent, so {0, 1} matters as much as {1, 0}. The session is
  // shared by the three rounds, which is why the count and both flags are set again in each.
  for (const Case& c : {Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
    finalNights = 0;
    session.player.FinalUnlocked = c.unlocked;
    session.player.SeasonComplete = c.complete;
    Press("FQ");
    Run();
    EXPECT_EQ(finalNights, 1);
  }
}

TEST_F(MenuLoopTest, BoardsAndHelp) {
  Press("Hik");  // boards, help (its key prompt)
  Press("Q");
  Run();
  EXPECT_EQ(boards, 1);
  // The boards stub returns without reading a key, so key 0 is 'H', key 1 is 'i' and key 2 is the
  // 'k' that the help screen waits for.
  const VirtualScreen help = ScreenAtKey(2);
  EXPECT_TRUE(help.Contains("WELCOME TO THE JAMBOREE"));
}

TEST_F(MenuLoopTest, ArrowKeysAreNotCommands) {
  PressSequence("\x1b[A");  // up arrow: scan code 72, which is 'H'
  PressSequence("\x1b[B");  // down arrow: 80, which is 'P'
  Press("Q");
  Run();
  // If a scan code were taken for a letter, the up arrow would call ShowBoards and the down arrow
  // would leave a P in TypedWord.
  EXPECT_EQ(boards, 0);
  EXPECT_TRUE(session.TypedWord.empty());
}

TEST_F(MenuLoopTest, ZoltarTwiceShowsTheFortuneTwiceAndTheEggOnce) {
  // Keys 0 to 5 spell the word, key 6 leaves the fortune and key 7 the egg. The lower-case word
  // takes keys 8 to 13 and its fortune key 14, so the fortune is seen at two key waits and the egg
  // at one.
  Press("ZOLTAR");
  Press("kk");  // the fortune, then the egg
  Press("zoltar");
  Press("k");  // the fortune again, no egg this time
  Press("Q");
  Run();
  EXPECT_EQ(KeyWaitsShowing("Z O L T A R"), 2);
  EXPECT_EQ(KeyWaitsShowing("* EASTER EGG FOUND! *"), 1);
  EXPECT_TRUE(ScreenAtKey(7).Contains("ZOLTAR'S BLESSING"));
  // Eggs are numbered from 1, so Zoltar's egg, number 2, is stored at index 1.
  EXPECT_EQ(StoredPlayer().EggFound, (std::array<uint8_t, 6>{0, 1, 0, 0, 0, 0}));
}

TEST_F(MenuLoopTest, ABlankBetweenLettersClearsTheTypedWord) {
  // The blank empties the word after "PO", so only "EM" has been gathered when Q arrives and the
  // poem never matches.
  Press("PO EM");
  Press("Q");
  Run();
  EXPECT_EQ(KeyWaitsShowing("THE LIZARD AND THE PICKLE"), 0);
  EXPECT_EQ(session.player.EggFound[0], 0);
}

TEST_F(MenuLoopTest, PoemThenXTogglesTheMusic) {
  Press("POEM");
  Press("kk");  // the poem, then the egg
  // Typing the word takes keys 0 to 3, the poem and the egg take 4 and 5, X is key 6 and Q is key
  // 7. ScreenAtKey(7) is therefore the menu as redrawn after the toggle.
  Press("XQ");
  Run();
  EXPECT_TRUE(ScreenAtKey(4).Contains("THE LIZARD AND THE PICKLE"));
  EXPECT_TRUE(ScreenAtKey(5).Contains("THE LIZARD'S HEART"));
  EXPECT_TRUE(session.MusicOn);
  const TMidwayPlayer saved = StoredPlayer();
  EXPECT_EQ(saved.EggFound[0], 1);
  EXPECT_EQ(saved.MusicPref, 1);
  // The egg is awarded while the music is still off, so it adds no tune. The one sequence sent
  // comes from X turning the music on.
  EXPECT_EQ(Music(), std::vector<std::string>{TuneMusicOn});
  const VirtualScreen menu = ScreenAtKey(7);
  // "ON " carries a trailing blank to fill the same three cells as "OFF", which keeps the text
  // after it in place.
  EXPECT_EQ(menu.Text(47, 18, 3), "ON ");
  EXPECT_EQ(menu.Fg(47, 18), 10);
}

TEST_F(MenuLoopTest, XTurnsTunesOffWithoutASound) {
  // The session switch and the stored preference are separate fields. X must change both, or the
  // choice would be lost by the next visit.
  session.MusicOn = true;
  session.player.MusicPref = 1;
  Press("XQ");
  Run();
  EXPECT_FALSE(session.MusicOn);
  EXPECT_EQ(StoredPlayer().MusicPref, 0);
  EXPECT_TRUE(Music().empty());
}

TEST_F(MenuLoopTest, WithoutMusicAllowedXDoesNothing) {
  session.config.MusicAllowed = false;
  Press("XQ");
  Run();
  EXPECT_FALSE(session.MusicOn);
  EXPECT_EQ(StoredPlayer().MusicPref, 0);
  EXPECT_TRUE(Music().empty());
  // Key 1 is the Q, read from the menu drawn after X was pressed, so the entry must still be
  // absent there.
  EXPECT_FALSE(ScreenAtKey(1).Contains("[X]"));
}

TEST_F(MenuLoopTest, TypedWordKeepsTheLastEightLetters) {
  // Twelve letters go in, and the first four, ABCD, are dropped. The limit keeps the word from
  // growing with each letter typed at the menu.
  session.TypedWord = "ABCDEGJKLMNO";
  CheckTypedWords(session);
  EXPECT_EQ(session.TypedWord, "EGJKLMNO");
}

}  // namespace
}  // namespace midway::menutest
