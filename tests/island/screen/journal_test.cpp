/*
 * Draws the journal, a single letter and the bottle-found scene on a scripted terminal, then
 * compares text, colours, keys left over and the stored record. Keys are queued with Press before
 * the call that reads them, and ScreenAtKey(n) gives the picture as it stood when key n, counted
 * from zero, was read. State goes into session.player first, because the drawing takes its figures
 * from there. Columns and rows count from 1.
 */
#include "island/screen/journal.h"

#include <gtest/gtest.h>

#include "island/files/player_rules.h"
#include "island/screen/bottle_letters.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

class JournalTest : public CallerTest {};

TEST_F(JournalTest, TheChartTheTidesAndTheLibrary) {
  session.player.Charted = (1 << 5) | (1 << 0);  // the strand (current) and the fog bank
  AddBottle(session.player, 1);
  session.player.Feathers = 4;
  session.player.RockslideShifted = 1;
  Press("Q");
  ShowJournal(session);
  const testsupport::VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Cp437At(33, 1), 15);
  EXPECT_EQ(s.Text(35, 1, 11), "THE JOURNAL");
  EXPECT_EQ(s.Cp437At(47, 1), 15);
  EXPECT_EQ(s.Fg(35, 1), 15);
  EXPECT_EQ(s.Text(29, 2, 24), "charted 9% of the island");
  EXPECT_EQ(s.Fg(29, 2), 8);
  EXPECT_EQ(s.Text(4, 4, 9), "THE CHART");
  // A chart cell is 13 wide: two brackets around a name cut or padded to 11. THE FOG BANK has 12
  // letters and loses its K, while THE STRAND gains a space. Cells start 14 columns apart, here at
  // 4 and 18.
  EXPECT_EQ(s.Text(4, 5, 13), "[THE FOG BAN]");
  EXPECT_EQ(s.Fg(4, 5), 11);
  EXPECT_EQ(s.Text(18, 5, 13), "[    ?      ]");
  EXPECT_EQ(s.Fg(18, 5), 8);
  // The current region, charted: colour 11 all the same.
  EXPECT_EQ(s.Text(18, 7, 13), "[THE STRAND ]");
  EXPECT_EQ(s.Fg(18, 7), 11);
  EXPECT_EQ(s.Text(4, 11, 5), "TIDES");
  EXPECT_EQ(s.Text(11, 11, 15), "today: LOW TIDE");
  EXPECT_EQ(s.Fg(11, 11), 11);
  EXPECT_EQ(s.Text(4, 14, 29), "THE BOTTLE LIBRARY  (1 of 12)");
  // Letters run across three columns, 25 apart, before moving down a row. L is index 11, so it
  // lands in row 15 + 11/3 = 18 and column 4 + 25 * (11 % 3) = 54.
  EXPECT_EQ(s.Text(4, 15, 10), "A ........");
  EXPECT_EQ(s.Fg(4, 15), 8);
  EXPECT_EQ(s.Text(29, 15, 13), "B ON THE CREW");
  EXPECT_EQ(s.Fg(29, 15), 6);
  EXPECT_EQ(s.Text(54, 18, 10), "L ........");
  EXPECT_EQ(s.Text(4, 20, 5), "FOUND");
  // The line is exactly 70 characters, so starting at column 11 it ends in column 80; a longer
  // label or figure would not fit.
  EXPECT_EQ(s.Text(11, 20, 70),
            "gull feathers 4   memory rooms 0/3   fog uncharted   rockslide cleared");
  EXPECT_EQ(s.Text(4, 21, 43), "[A-L] read a bottle   [any other key] close");
  EXPECT_EQ(s.Fg(4, 21), 11);
}

TEST_F(JournalTest, AnUnchartedCurrentRegionIsYellow) {
  Press("Q");
  ShowJournal(session);
  const testsupport::VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Text(18, 7, 13), "[THE STRAND ]");
  EXPECT_EQ(s.Fg(18, 7), 14);
  EXPECT_EQ(s.Text(4, 21, 47), "(a bottle, when you find one, can be read here)");
  EXPECT_EQ(s.Fg(4, 21), 8);
}

// Row 12 has three stages: a hint at SALT 2, tomorrow's tide at 3 and the week at 6. The calls
// share one terminal, so the key index goes on from 0 to 2.
TEST_F(JournalTest, TheForecastGrowsWithSalt) {
  session.player.Salt = 2;
  Press("Q");
  ShowJournal(session);
  EXPECT_EQ(ScreenAtKey(0).Text(4, 12, 48), "(more SALT, and you'd know what tomorrow brings)");
  session.player.Salt = 3;
  Press("Q");
  ShowJournal(session);
  EXPECT_EQ(ScreenAtKey(1).Text(4, 12, 21), "tomorrow: SLACK WATER");
  session.player.Salt = 6;
  Press("Q");
  ShowJournal(session);
  const testsupport::VirtualScreen s = ScreenAtKey(2);
  EXPECT_EQ(s.Text(4, 12, 10), "the week: ");
  const char* week[] = {"SLACK", "HIGH", "LOW", "SLACK", "HIGH", "LOW"};
  const int colours[] = {14, 9, 11, 14, 9, 11};
  for (int d = 1; d <= 6; ++d) {
    // Days stand 8 columns apart: day 1 at 8 * 1 + 6 = 14, right after the 10-character label at
    // column 4, and day 6 at 54.
    EXPECT_EQ(s.Text(8 * d + 6, 12, static_cast<int>(std::string(week[d - 1]).size())),
              week[d - 1]);
    EXPECT_EQ(s.Fg(8 * d + 6, 12), colours[d - 1]);
  }
}

TEST_F(JournalTest, AnEmptyJournalSaysHowToCloseIt) {
  Press("x");
  ShowJournal(session);
  const testsupport::VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Text(4, 21, 47), "(a bottle, when you find one, can be read here)");
  EXPECT_EQ(s.Fg(5, 21), 8);
  // The grey hint fills columns 4 to 50, so this part starts at 51 and its bracket, after three
  // spaces, at 54. The two parts differ in colour.
  EXPECT_EQ(s.Text(51, 21, 18), "   [any key] close");
  EXPECT_EQ(s.Fg(54, 21), 11);
  EXPECT_EQ(terminal.KeysLeft(), 0u);
}

TEST_F(JournalTest, AFoundLetterOpensAndAMissingOneCloses) {
  AddBottle(session.player, 1);
  // The b opens letter 1, the space closes it, and A is then read by the journal again.
  Press("b Ab");
  ShowJournal(session);
  const testsupport::VirtualScreen letter = ScreenAtKey(1);
  EXPECT_TRUE(letter.Contains("ON THE CREW"));
  EXPECT_TRUE(letter.Contains("- unsigned.  they are all unsigned. -"));
  // Back in the journal, A (not found) closes it: the last b is never read.
  EXPECT_EQ(terminal.KeysLeft(), 1u);
}

TEST_F(JournalTest, ALetterAsTheCallerReadsIt) {
  for (int n = 0; n < 12; ++n) AddBottle(session.player, n);
  Press(" ");
  ReadBottle(session, 11);
  const testsupport::VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Text(25, 2, 31), "THE BOTTLE LIBRARY   (12 of 12)");
  EXPECT_EQ(s.Fg(25, 2), 14);
  EXPECT_EQ(s.Cp437At(4, 4), 201);
  EXPECT_EQ(s.Cp437At(76, 17), 188);
  EXPECT_EQ(s.Fg(4, 4), 6);
  EXPECT_EQ(s.Text(30, 6, 21), "ON WHOEVER FINDS THIS");
  EXPECT_EQ(s.Fg(30, 6), 15);
  // Only the opening 20 characters are compared, taken from the table itself, so rewording the
  // letter does not break the check.
  EXPECT_EQ(s.Text(6, 9, 20), std::string(kBottleLetters[11].Lines[0].substr(0, 20)));
  EXPECT_EQ(s.Fg(6, 9), 7);
  EXPECT_TRUE(s.Contains("That is the last of them.  He said to come up to the light."));
  EXPECT_EQ(s.Text(32, 19, 17), "- press any key -");
}

TEST_F(JournalTest, FoundBottleOnlyOnce) {
  // The first find reads both keys: one at the bottle scene, one at the letter that opens after
  // it.
  Press("  ");
  EXPECT_TRUE(FoundBottle(session, 4));
  const testsupport::VirtualScreen find = ScreenAtKey(0);
  EXPECT_TRUE(find.Contains("A BOTTLE, CORKED, WITH A LETTER INSIDE"));
  EXPECT_TRUE(find.Contains("It goes in the Journal.  [J] to read it, any time."));
  EXPECT_EQ(find.Cp437At(10, 8), 201);
  EXPECT_TRUE(ScreenAtKey(1).Contains("ON THE GULLS"));
  EXPECT_TRUE(HasBottle(StoredPlayers()[0], 4));
  EXPECT_FALSE(FoundBottle(session, 4));
  // Bottle indexes run from 0 to 11, so 12 is refused with the same false as a bottle already
  // held.
  EXPECT_FALSE(FoundBottle(session, 12));
}

}  // namespace
}  // namespace island
