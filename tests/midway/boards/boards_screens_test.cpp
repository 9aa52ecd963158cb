// The three boards drawn from hand-made player and hero files.
#include <gtest/gtest.h>

#include <cstdio>

#include "doorkit/session_end.h"
#include "midway/boards/boards.h"
#include "midway/boards/high_scores.h"
#include "tests/midway/finale_fixture.h"

namespace midway {
namespace {

using Position = testsupport::VirtualScreen::Position;

// Booths count from 1, and 0 leaves the player without any score. Two plays with twice the average
// in points make the career average come out as given: an average of 40 is stored as 80 points
// over 2 plays.
TMidwayPlayer Player(const std::string& name, int booth = 0, int best = 0, int average = 0) {
  TMidwayPlayer p;
  p.Name = name;
  if (booth > 0) {
    const size_t b = static_cast<size_t>(booth - 1);
    p.Best[b] = best;
    p.Plays[b] = 2;
    p.BoothPoints[b] = 2 * average;
  }
  return p;
}

TMidwayPlayer Hunter(const std::string& name, std::initializer_list<int> eggs) {
  TMidwayPlayer p = Player(name);
  // Eggs count from 1 as well, so egg 6 sets index 5; a 0 here would index far outside the array.
  for (int egg : eggs) p.EggFound[static_cast<size_t>(egg - 1)] = 1;
  return p;
}

// A panel row as it reads on the screen: "%d. %-17s" then "%5d" and "~%d" in their columns.
std::string PanelRow(int place, const std::string& name, int best, int average) {
  // The format pads a short name to 17 characters but does not cut a long one, so callers pass the
  // name already cut.
  char text[64];
  std::snprintf(text, sizeof text, "%d. %-17s%5d ~%d", place, name.c_str(), best, average);
  return text;
}

// One key is queued in advance to answer the "press any key" of the single board each test shows.
class BoardsTest : public FinaleTest {
 protected:
  BoardsTest() {
    session.config.BbsName = "Test BBS";
    terminal.Key("x");
  }
};

TEST_F(BoardsTest, HighScoresListEachBoothsTopThreeInItsPanel) {
  // Only the first and the sixth booth are open, so both kinds of panel title appear on one
  // screen.
  session.player.BoothOpen = {1, 0, 0, 0, 0, 1};
  // Ann and Bob tie at 120, and Bob's average of 55 puts him ahead of Ann's 40. The names also
  // bring spaces to trim, a colour code and one that is too long.
  const std::vector<TMidwayPlayer> players = {
      Player("Ann", 1, 120, 40), Player("  Bob  ", 1, 120, 55), Player("|0CEve", 1, 99, 7),
      Player("Bartholomew Longname", 6, 101, 3)};
  ShowHighScores(session, players);
  const testsupport::VirtualScreen screen = Screen();

  EXPECT_EQ(screen.Find("MIDWAY HIGH SCORES"), (Position{32, 1}));
  EXPECT_EQ(screen.Cp437At(30, 1), 15);
  EXPECT_EQ(screen.Cp437At(51, 1), 15);
  EXPECT_EQ(screen.Fg(32, 1), 14);
  EXPECT_EQ(screen.Find("SEASON ONE at Test BBS"), (Position{30, 2}));
  EXPECT_EQ(screen.Fg(30, 2), 8);
  EXPECT_EQ(screen.Find("best score - ties broken by career average (~)"), (Position{18, 3}));

  EXPECT_EQ(screen.Text(4, 4, 10), "RING TOSS ");
  EXPECT_EQ(screen.Fg(4, 4), 14);
  EXPECT_EQ(screen.Cp437At(4, 5), 196);
  EXPECT_EQ(screen.Cp437At(37, 5), 196);
  EXPECT_EQ(screen.Text(38, 5, 1), " ");
  EXPECT_EQ(screen.Text(4, 6, 29), PanelRow(1, "Bob", 120, 55));
  EXPECT_EQ(screen.Text(4, 7, 29), PanelRow(2, "Ann", 120, 40));
  EXPECT_EQ(screen.Text(4, 8, 28), PanelRow(3, "|0CEve", 99, 7));
  // The name starts in column 7, after the place number. It keeps the normal colour, so the code
  // in it is shown as text and not obeyed.
  EXPECT_EQ(screen.Fg(7, 8), 7);
  EXPECT_EQ(screen.Fg(26, 6), 11);
  EXPECT_EQ(screen.Fg(30, 6), 8);

  // A booth that is not open has its title in colour 8 with a block after it; an open one has a
  // space there.
  EXPECT_EQ(screen.Text(44, 4, 20), "DUCK SHOOT GALLERY \xE2\x96\xA0");
  EXPECT_EQ(screen.Fg(44, 4), 8);
  EXPECT_EQ(screen.Find("no scores yet..."), (Position{44, 6}));
  EXPECT_EQ(screen.Text(4, 10, 15), "BALLOON DARTS \xE2\x96\xA0");
  EXPECT_EQ(screen.Text(44, 10, 14), "HIGH STRIKER \xE2\x96\xA0");
  EXPECT_EQ(screen.Text(4, 16, 14), "WHACK-A-MOLE \xE2\x96\xA0");
  EXPECT_EQ(screen.Text(44, 16, 15), "FUN HOUSE MAZE ");
  EXPECT_EQ(screen.Fg(44, 16), 14);
  // The name is cut to the 17 characters of its column.
  EXPECT_EQ(screen.Text(44, 18, 28), PanelRow(1, "Bartholomew Longn", 101, 3));
  EXPECT_EQ(screen.Find("- press any key -"), (Position{32, 22}));
  EXPECT_TRUE(screen.Contains("secrets"));
}

TEST_F(BoardsTest, HeroesShowTheFirstFifteenWithEndingsAndDates) {
  std::vector<TMidwayHero> heroes;
  // Sixteen heroes are one more than the board shows. The endings cycle through 1, 2 and 3, and
  // the dates are year, month and day in one number, so hero 15 gets 20260815.
  for (int i = 1; i <= 16; ++i) {
    heroes.push_back(
        {"Hero" + std::to_string(100 + i), static_cast<uint8_t>((i - 1) % 3 + 1), 20260800 + i});
  }
  heroes[0].Name = " |0CPat ";
  heroes[0].CompletedOn = 20260806;
  // A date of zero must come out as dashes.
  heroes[1].CompletedOn = 0;
  heroes[2].Name = std::string(30, 'L');
  WriteHeroes(heroes);
  ShowHeroes(session);
  const testsupport::VirtualScreen screen = Screen();

  EXPECT_EQ(screen.Find("JAMBOREE HEROES"), (Position{33, 1}));
  EXPECT_EQ(screen.Find("They beat Season One. Their names live on."), (Position{20, 2}));
  EXPECT_EQ(screen.Text(6, 4, 56),
            "HERO" + std::string(23, ' ') + "ENDING" + std::string(19, ' ') + "DATE");
  EXPECT_EQ(screen.Fg(6, 4), 3);
  EXPECT_EQ(screen.Cp437At(6, 5), 196);
  EXPECT_EQ(screen.Cp437At(73, 5), 196);

  EXPECT_EQ(screen.Text(6, 6, 27), "|0CPat                     ");
  EXPECT_EQ(screen.Fg(6, 6), 15);
  EXPECT_EQ(screen.Text(33, 6, 25), "THE FIREWORKS ENDING     ");
  EXPECT_EQ(screen.Fg(33, 6), 13);
  EXPECT_EQ(screen.Text(58, 6, 10), "08/06/2026");
  EXPECT_EQ(screen.Fg(58, 6), 7);
  EXPECT_EQ(screen.Text(33, 7, 19), "THE CAROUSEL ENDING");
  EXPECT_EQ(screen.Text(58, 7, 10), "--/--/----");
  // Thirty letters are cut to 26, which leaves a space before the next column.
  EXPECT_EQ(screen.Text(6, 8, 27), std::string(26, 'L') + " ");
  EXPECT_EQ(screen.Text(33, 8, 19), "THE BARKER'S SECRET");
  // The rows start at 6, so row 20 holds the fifteenth hero, the last one shown.
  EXPECT_EQ(screen.Text(6, 20, 7), "Hero115");
  EXPECT_EQ(screen.Text(58, 20, 10), "08/15/2026");
  EXPECT_FALSE(screen.Contains("Hero116"));
  EXPECT_EQ(screen.Find("- press any key -"), (Position{32, 22}));
}

TEST_F(BoardsTest, HeroesWithoutAFileInviteTheCaller) {
  ShowHeroes(session);
  EXPECT_EQ(Screen().Find("No one has beaten Season One... yet. Will it be you?"),
            (Position{15, 8}));
  EXPECT_EQ(Screen().Fg(15, 8), 8);
  // Looking at the board must not create the file.
  EXPECT_FALSE(std::filesystem::exists(HeroFilePath(dir.path())));
}

TEST_F(BoardsTest, EggHuntersMostEggsFirstWithTheirShelves) {
  // Zed leads with four eggs, Ann comes before Bob at two each, and a player without eggs is left
  // out.
  const std::vector<TMidwayPlayer> players = {Hunter("Nobody", {}), Hunter("Ann", {1, 3}),
                                              Hunter("|0CZed", {2, 4, 5, 6}),
                                              Hunter("Bob", {6, 1})};
  ShowEggHunters(session, players);
  const testsupport::VirtualScreen screen = Screen();

  EXPECT_EQ(screen.Find("EGG HUNTERS"), (Position{35, 1}));
  EXPECT_EQ(screen.Find("Six secrets hide on the midway. These folks are finding them."),
            (Position{10, 2}));
  EXPECT_EQ(screen.Text(10, 4, 39), "HUNTER" + std::string(21, ' ') + "EGGS   SHELF");
  EXPECT_EQ(screen.Fg(10, 4), 3);
  EXPECT_EQ(screen.Cp437At(67, 5), 196);

  EXPECT_EQ(screen.Text(10, 6, 27), "|0CZed                     ");
  EXPECT_EQ(screen.Fg(10, 6), 15);
  EXPECT_EQ(screen.Text(37, 6, 3), "4/6");
  EXPECT_EQ(screen.Fg(37, 6), 11);
  EXPECT_EQ(screen.Text(10, 7, 3), "Ann");
  EXPECT_EQ(screen.Text(10, 8, 3), "Bob");
  EXPECT_FALSE(screen.Contains("Nobody"));
  EXPECT_EQ(screen.Row(9), std::string(80, ' '));

  struct Cell {
    int column, glyph, colour;
  };
  // The shelf has a cell in every second column, egg n at 44 + 2 * (n - 1). Ann holds eggs 1 and
  // 3, so columns 44 and 48 show their own glyphs and the rest show the mark for a missing egg.
  for (const Cell& c : {Cell{44, 3, 12}, Cell{46, 250, 8}, Cell{48, 233, 11}, Cell{50, 250, 8},
                        Cell{52, 250, 8}, Cell{54, 250, 8}}) {
    EXPECT_EQ(screen.Cp437At(c.column, 7), c.glyph) << c.column;
    EXPECT_EQ(screen.Fg(c.column, 7), c.colour) << c.column;
  }
  // Zed's eggs 2, 4, 5 and 6 supply the glyphs that Ann's row lacks.
  EXPECT_EQ(screen.Cp437At(46, 6), 15);
  EXPECT_EQ(screen.Fg(46, 6), 14);
  EXPECT_EQ(screen.Cp437At(50, 6), 235);
  EXPECT_EQ(screen.Cp437At(52, 6), 21);
  EXPECT_EQ(screen.Cp437At(54, 6), 236);
  EXPECT_EQ(screen.Fg(54, 6), 9);
}

TEST_F(BoardsTest, EggHuntersWithoutEggsHearTheRumor) {
  ShowEggHunters(session, std::vector<TMidwayPlayer>{Hunter("Nobody", {})});
  EXPECT_EQ(Screen().Find("No eggs found yet. Rumor says one is hiding in plain sight..."),
            (Position{10, 8}));
}

// 250 players on file; the last 50 hold the best scores and the most eggs but are not seen.
class BoardsOfManyPlayersTest : public FinaleTest {
 protected:
  // No key is queued here, so each test decides how far the caller gets.
  BoardsOfManyPlayersTest() {
    std::vector<TMidwayPlayer> players;
    for (int i = 0; i < 250; ++i) {
      // Best scores rise with the index, so among the first 200 the top is P199 with 10 + 199 =
      // 209, while a late player would beat it with 999.
      TMidwayPlayer p = i < 200 ? Player("P" + std::to_string(i), 1, 10 + i, 1)
                                : Player("Late" + std::to_string(i), 1, 999, 99);
      // P150 is the one egg holder among the first 200 players.
      if (i == 150) p.EggFound[0] = 1;
      if (i >= 200) p.EggFound.fill(1);
      players.push_back(p);
    }
    WriteRecords(players);
  }
};

TEST_F(BoardsOfManyPlayersTest, HighScoresSeeOnlyTheFirst200Players) {
  // With no key to read, the wait after the first board ends the session, and the high scores are
  // still on the screen to be checked.
  EXPECT_THROW(ShowBoards(session), doorkit::SessionEnd);  // gone at the first board
  const testsupport::VirtualScreen screen = Screen();
  EXPECT_EQ(screen.Text(4, 6, 28), PanelRow(1, "P199", 209, 1));
  EXPECT_FALSE(screen.Contains("Late"));
}

TEST_F(BoardsOfManyPlayersTest, ShowBoardsShowsAllThreeBoardsInARow) {
  // One key for each board; ScriptDone below shows that all three were used.
  terminal.Key("a");
  terminal.Key("b");
  terminal.Key("c");
  ShowBoards(session);
  EXPECT_TRUE(terminal.ScriptDone());
  const testsupport::VirtualScreen screen = Screen();
  EXPECT_TRUE(screen.Contains("EGG HUNTERS"));
  EXPECT_EQ(screen.Text(10, 6, 5), "P150 ");
  // An empty second row proves that the late players, with all their eggs, were not read.
  EXPECT_EQ(screen.Row(7), std::string(80, ' '));
}

}  // namespace
}  // namespace midway
