// The midway menu screen, cell by cell, and the Barker's hint rules.
#include "midway/lot/menu_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "midway/files/player_file.h"
#include "tests/midway/midway_fixture.h"

namespace midway::menutest {
namespace {

using testsupport::VirtualScreen;

class MenuScreenTest : public MidwayTest {
 protected:
  // DrawMenu reads no key, so the picture depends only on the session fields a test has set before
  // this call.
  VirtualScreen Drawn() {
    DrawMenu(session);
    return Screen();
  }
};

// Expects text at (column, row), every cell of it in one colour.
void ExpectText(const VirtualScreen& screen, int column, int row, const std::string& text,
                int colour) {
  EXPECT_EQ(screen.Text(column, row, static_cast<int>(text.size())), text)
      << "at " << column << "," << row << "\n"
      << screen.Dump();
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    // A blank shows no foreground colour, so blanks are compared as text only and their colour is
    // left open.
    if (text[i] == ' ') continue;
    EXPECT_EQ(screen.Fg(column + i, row), colour) << "colour at " << column + i << "," << row;
  }
}

TEST_F(MenuScreenTest, NewCallerSeesTheHeadingStandingAndOnlyRingTossOpen) {
  session.player.CareerPoints = 1234;
  // The wins add up to 3, which is the career total expected on row 5, and 3 tickets used of 8
  // leave the 5 shown there.
  session.player.Wins = {0, 0, 0, 2, 0, 1};
  session.player.TicketsUsed = 3;
  const VirtualScreen screen = Drawn();

  for (int column : {28, 30, 50, 52}) {
    EXPECT_EQ(screen.Cp437At(column, 1), 15) << column;
    EXPECT_EQ(screen.Fg(column, 1), 14);
  }
  ExpectText(screen, 33, 1, "J A M B O R E E", 14);
  ExpectText(screen, 33, 2, "-- SEASON ONE --", 12);
  // The rule runs from column 2 to column 79, and the two checks after the loop make sure that
  // both edge columns stay blank.
  for (int column = 2; column <= 79; ++column) {
    EXPECT_EQ(screen.Cp437At(column, 3), 196) << column;
    EXPECT_EQ(screen.Fg(column, 3), 8);
  }
  EXPECT_EQ(screen.Cp437At(1, 3), ' ');
  EXPECT_EQ(screen.Cp437At(80, 3), ' ');
  // The fixture created Pat's record during this visit, so the greeting is "Welcome" and not
  // "Welcome back".
  ExpectText(screen, 4, 4, "Welcome, Pat!", 3);
  ExpectText(screen, 4, 5, "Tickets today: 5 of 8", 14);
  ExpectText(screen, 40, 5, "Career points: 1234   Wins: 3", 11);
  ExpectText(screen, 4, 7, "THE MIDWAY", 15);

  // An open booth's row has three colours: the key in 10, the name in 15 and the cost with the
  // best score in 7. The name is padded to 20 cells, columns 10 to 29, so the costs line up at
  // column 30.
  ExpectText(screen, 6, 9, "[1] ", 10);
  ExpectText(screen, 10, 9, "Ring Toss           ", 15);
  ExpectText(screen, 30, 9, " 1 tkt  best 0", 7);
  // A closed booth's key and name share colour 8 and fill 25 cells, columns 6 to 30. That puts the
  // lock glyph at column 31 and the word after it at 32.
  ExpectText(screen, 6, 10, "[2] Duck Shoot           ", 8);
  EXPECT_EQ(screen.Cp437At(31, 10), 254);
  EXPECT_EQ(screen.Fg(31, 10), 8);
  ExpectText(screen, 32, 10, " locked", 8);
  ExpectText(screen, 6, 14, "[6] Fun House Maze       ", 8);

  ExpectText(screen, 6, 15, "[F] ????? ?????        the last tent stays dark... for now", 8);
  ExpectText(screen, 6, 17, "[H] High Scores / Heroes / Egg Hunters", 11);
  ExpectText(screen, 6, 18, "[I] How the jamboree works    [X] Tunes: ", 11);
  // The state has its own colour, so it is checked apart. The text before it is 41 cells from
  // column 6, which ends at 46, and the three cells of the state end at 49.
  ExpectText(screen, 47, 18, "OFF", 8);
  ExpectText(screen, 50, 18, "    [Q] Leave the midway", 11);

  const std::string hint = "BARKER: \"Win a game of Ring Toss and I'll open the Duck Gallery!\"";
  // This hint is 65 characters long. Integer division gives 15 / 2 = 7, so it starts at column 8
  // and the odd blank falls on the right.
  ExpectText(screen, (80 - static_cast<int>(hint.size())) / 2 + 1, 21, hint, 3);
  ExpectText(screen, 2, 24, "secrets", 8);
  ExpectText(screen, 74, 24, "0/6", 8);
}

TEST_F(MenuScreenTest, OpenBoothsShowCostAndBestClosedOnesTheirLock) {
  // Open and closed booths alternate here to show that each row follows its own flag. A booth can
  // be drawn open although the one before it is closed.
  session.player.BoothOpen = {1, 0, 1, 0, 1, 0};
  session.player.Best = {55, 0, 140, 0, 72, 0};
  const VirtualScreen screen = Drawn();
  ExpectText(screen, 10, 9, "Ring Toss           ", 15);
  ExpectText(screen, 30, 9, " 1 tkt  best 55", 7);
  ExpectText(screen, 6, 10, "[2] Duck Shoot", 8);
  ExpectText(screen, 6, 11, "[3] ", 10);
  ExpectText(screen, 10, 11, "Balloon Darts", 15);
  ExpectText(screen, 30, 11, " 2 tkt  best 140", 7);
  ExpectText(screen, 6, 12, "[4] High Striker         ", 8);
  EXPECT_EQ(screen.Cp437At(31, 12), 254);
  ExpectText(screen, 10, 13, "Whack-A-Mole", 15);
  ExpectText(screen, 30, 13, " 2 tkt  best 72", 7);
}

TEST_F(MenuScreenTest, FinalNightLineFollowsTheSeason) {
  struct Case {
    uint8_t unlocked, complete, ending;
    std::string command;
    int commandColour;
    std::string rest;
    int restColour;
  };
  // Completion takes precedence over the unlocked flag, and Ending then picks the title: 2 is the
  // carousel and 3 the Barker's secret. Each command text is 23 cells wide from column 6, so the
  // second part starts at column 29 in each case.
  const Case cases[] = {
      {0, 0, 0, "[F] ????? ?????        ", 8, "the last tent stays dark... for now", 8},
      {1, 0, 0, "[F] FINAL NIGHT        ", 12, "3 tkt - the Barker awaits", 7},
      {1, 1, 2, "[F] Final Night        ", 10, "SEASON COMPLETE - THE CAROUSEL ENDING", 13},
      {1, 1, 3, "[F] Final Night        ", 10, "SEASON COMPLETE - THE BARKER'S SECRET", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    session.player.FinalUnlocked = c.unlocked;
    session.player.SeasonComplete = c.complete;
    session.player.Ending = c.ending;
    const VirtualScreen screen = Drawn();
    ExpectText(screen, 6, 15, c.command, c.commandColour);
    ExpectText(screen, 29, 15, c.rest, c.restColour);
  }
}

TEST_F(MenuScreenTest, TunesEntryOnlyWhenTheSysopAllowsMusic) {
  session.MusicOn = true;
  VirtualScreen screen = Drawn();
  ExpectText(screen, 36, 18, "[X] Tunes: ", 11);
  ExpectText(screen, 47, 18, "ON ", 10);
  ExpectText(screen, 50, 18, "    [Q] Leave the midway", 11);

  session.config.MusicAllowed = false;
  session.MusicOn = false;
  screen = Drawn();
  // Without the tunes entry the leave command moves left to close the gap, from column 54 to
  // column 40.
  ExpectText(screen, 6, 18, "[I] How the jamboree works        [Q] Leave the midway", 11);
  EXPECT_FALSE(screen.Contains("[X]"));
}

// The greeting follows the player file: a caller whose record this visit created is welcomed,
// one who was here before is welcomed back.
TEST_F(MenuScreenTest, AFirstVisitIsWelcomedAndALaterOneWelcomedBack) {
  LoadPlayer(session, "Robin");
  EXPECT_TRUE(session.FirstVisit);
  VirtualScreen screen = Drawn();
  ExpectText(screen, 4, 4, "Welcome, Robin!", 3);
  // The five cells after the name must be blank, so that nothing is left standing behind the
  // greeting.
  EXPECT_EQ(screen.Text(4, 4, 20), "Welcome, Robin!     ");

  // The name is matched without regard to case, so this finds the record created above. The
  // greeting keeps the spelling on file, "Robin", rather than the one just given.
  LoadPlayer(session, "ROBIN");
  EXPECT_FALSE(session.FirstVisit);
  screen = Drawn();
  ExpectText(screen, 4, 4, "Welcome back, Robin!", 3);
}

TEST_F(MenuScreenTest, CallerNameIsShownLiterally) {
  // The blanks around the name are trimmed, while |0C and |1F must come out as plain text. The
  // whole greeting keeps colour 3, so a caller cannot recolour the screen through a name.
  session.player.Name = "  |0CRed|1F  ";
  const VirtualScreen screen = Drawn();
  ExpectText(screen, 4, 4, "Welcome, |0CRed|1F!", 3);
}

TEST(BarkerHintRules, FirstRuleThatAppliesGivesTheHint) {
  struct Case {
    std::array<uint8_t, 6> open;
    uint8_t unlocked, complete;
    std::string hint;
  };
  // Each row isolates one rule by satisfying those before it. The order matters where several
  // could apply, since a single closed booth hides what the season flags would say.
  const Case cases[] = {
      {{1, 0, 0, 0, 0, 0}, 0, 0, "Win a game of Ring Toss and I'll open the Duck Gallery!"},
      // A later booth open does not skip an earlier closed one.
      {{1, 0, 1, 1, 1, 1}, 1, 0, "Win a game of Ring Toss and I'll open the Duck Gallery!"},
      {{1, 1, 0, 1, 0, 0}, 0, 0, "Play 4 Ring Toss and 4 Duck Shoot and the darts are yours!"},
      {{1, 1, 1, 0, 0, 0}, 0, 0, "Rack up 1500 career points, friend... then test your strength!"},
      {{1, 1, 1, 1, 0, 0}, 0, 0, "20 career wins - and ring my bell - and the moles come out!"},
      {{1, 1, 1, 1, 1, 0}, 0, 0, "7000 points and 40 wins opens the Fun House, champ!"},
      {{1, 1, 1, 1, 1, 1}, 0, 0, "Master the Fun House 2 times... then find me after dark."},
      // Not unlocked comes before complete in the rules.
      {{1, 1, 1, 1, 1, 1}, 0, 1, "Master the Fun House 2 times... then find me after dark."},
      {{1, 1, 1, 1, 1, 1}, 1, 1, "You beat Season One, hero. The midway is yours to enjoy!"},
      {{1, 1, 1, 1, 1, 1}, 1, 0, "Everything is open. Final Night awaits... [F]"},
  };
  // No caller is attached, because BarkerHintText only returns the text. Placing it on the screen
  // is left to BarkerHint, tested below.
  MidwayBench bench(1);
  TSession& s = bench.session;
  // These limits differ from the defaults of 3, 2000, 25, 9000, 50 and 3, so a hint with a number
  // fixed in its text would fail.
  s.config.G3Plays = 4;
  s.config.G4Points = 1500;
  s.config.G5Wins = 20;
  s.config.G6Points = 7000;
  s.config.G6Wins = 40;
  s.config.FinalMazes = 2;
  for (const Case& c : cases) {
    s.player.BoothOpen = c.open;
    s.player.FinalUnlocked = c.unlocked;
    s.player.SeasonComplete = c.complete;
    EXPECT_EQ(BarkerHintText(s), c.hint);
  }
}

TEST_F(MenuScreenTest, HintIsCentredOnRow21) {
  session.player.BoothOpen.fill(1);
  session.player.FinalUnlocked = 1;
  BarkerHint(session);
  const VirtualScreen screen = Screen();
  const std::string line = "BARKER: \"Everything is open. Final Night awaits... [F]\"";
  // The line has 55 characters, and (80 - 55) / 2 + 1 gives column 13.
  ExpectText(screen, 13, 21, line, 3);
}

}  // namespace
}  // namespace midway::menutest
