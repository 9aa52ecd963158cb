/*
 * Checks the bar on rows 23 and 24, the line of four stats, and the small input helpers that other
 * screens share. The drawing tests set session.player, draw, and read the finished picture with
 * Screen(). The input tests queue keys first, because the helpers read until they have an answer.
 */
#include "island/screen/status_bar.h"

#include <gtest/gtest.h>

#include "island/files/player_rules.h"
#include "island/screen/island_kit.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

class StatusBarTest : public CallerTest {};

TEST_F(StatusBarTest, NothingFoundYet) {
  AddBottle(session.player, 0);
  AddBottle(session.player, 4);
  AddBottle(session.player, 9);
  session.player.Salt = 7;
  DrawStatusBar(session);
  const testsupport::VirtualScreen s = Screen();
  // Egg k stands at column 8k - 1, so the six are at 7, 15, 23, 31, 39 and 47, each over a
  // three-cell stand on row 24.
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(s.Text(8 * k - 1, 23, 1), "?") << k;
    EXPECT_EQ(s.Fg(8 * k - 1, 23), 8);
    EXPECT_EQ(s.Cp437At(8 * k - 2, 24), 205);
    EXPECT_EQ(s.Cp437At(8 * k - 1, 24), 202);
    EXPECT_EQ(s.Cp437At(8 * k, 24), 205);
    EXPECT_EQ(s.Fg(8 * k - 1, 24), 6);
  }
  EXPECT_EQ(s.Text(56, 23, 8), "eggs 0/6");
  EXPECT_EQ(s.Fg(56, 23), 8);
  EXPECT_EQ(s.Fg(61, 23), 15);
  EXPECT_EQ(s.Text(66, 23, 13), "bottles  3/12");
  // Figures are padded and the colour covers the padding: the two-wide count starts at column 74,
  // a blank, with its 3 at 75. The percentage, three wide from 64, and the salt, two wide from 75,
  // follow the same rule.
  EXPECT_EQ(s.Fg(74, 23), 11);
  EXPECT_EQ(s.Text(56, 24, 12), "journal   7%");
  EXPECT_EQ(s.Fg(64, 24), 14);
  EXPECT_EQ(s.Text(70, 24, 7), "salt  7");
  EXPECT_EQ(s.Fg(75, 24), 11);
}

TEST_F(StatusBarTest, FoundEggsInTheirColoursAndTheTabEggVisible) {
  session.player.Eggs.fill(1);
  DrawStatusBar(session);
  const testsupport::VirtualScreen s = Screen();
  // The third egg is a plain letter o. Code page 437 has a circle at code 9, but that byte sent to
  // a terminal acts as TAB.
  const int glyphs[] = {3, 248, 'o', 234, 21, 15};
  const int colours[] = {10, 15, 14, 12, 6, 11};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(s.Cp437At(8 * k - 1, 23), glyphs[k - 1]) << k;
    EXPECT_EQ(s.Fg(8 * k - 1, 23), colours[k - 1]) << k;
  }
  // The egg after the circle stands where it should: no TAB moved the cursor.
  EXPECT_EQ(s.Text(56, 23, 8), "eggs 6/6");
  EXPECT_EQ(terminal.Output().find('\t'), std::string::npos);
}

TEST_F(StatusBarTest, DrawsOverItsCellsOnly) {
  kit.KitGotoXY(1, 23);
  // The F lands in column 6, right beside the first egg at 7, so clearing the row or drawing one
  // cell too far left would show.
  kit.KitWrite("ABCDEF");
  DrawStatusBar(session);
  EXPECT_EQ(Screen().Text(1, 23, 6), "ABCDEF");
}

TEST_F(StatusBarTest, StatLine) {
  session.player.Charm = 3;
  session.player.Nerve = 10;
  session.player.Luck = 0;
  session.player.Salt = 6;
  DrawStatLine(session, 22, 3);
  const testsupport::VirtualScreen s = Screen();
  // Values are right-aligned in two cells, so NERVE 10 takes no more room than NERVE 3 would and
  // LUCK stays at column 42.
  EXPECT_EQ(s.Text(22, 3, 36), "CHARM  3  NERVE 10  LUCK  0  SALT  6");
  EXPECT_EQ(s.Fg(22, 3), 13);
  EXPECT_EQ(s.Fg(29, 3), 15);
  EXPECT_EQ(s.Fg(32, 3), 12);
  EXPECT_EQ(s.Fg(42, 3), 10);
  EXPECT_EQ(s.Fg(51, 3), 11);
  EXPECT_EQ(s.Fg(57, 3), 15);
}

TEST_F(StatusBarTest, PressAnyKeyIgnoresKeysPressedBeforeItsPrompt) {
  terminal.Key("x");
  Press("y");
  // The x is due at once, before the prompt is drawn; the key read is the y pressed later.
  EXPECT_EQ(PressAnyKey(kit, 19), 'y');
  EXPECT_EQ(Screen().Text(32, 19, 17), "- press any key -");
}

TEST_F(StatusBarTest, ClearRowsAndInputLine) {
  kit.KitGotoXY(1, 5);
  kit.KitWrite("some text here");
  // Both row numbers are inclusive: 5 to 5 clears one row.
  ClearRows(kit, 5, 5);
  EXPECT_EQ(Screen().Text(1, 5, 20), std::string(20, ' '));
  // Spaces are among the allowed characters, so they are accepted while typing, but the ones at
  // both ends are trimmed from the result. The carriage return ends the input.
  Press(" Gull's Rest \r");
  EXPECT_EQ(InputLine(kit, 10, 12, 20,
                      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 '"),
            "Gull's Rest");
  EXPECT_EQ(Screen().Fg(11, 12), 15);
}

TEST_F(StatusBarTest, AskOneOfTwoWaitsForOneOrTwo) {
  // Neither x nor 3 is an answer, so both are passed over. The result is the number 2, not the
  // character.
  Press("x32");
  EXPECT_EQ(AskOneOfTwo(kit, "stay", "go"), 2);
  EXPECT_EQ(Screen().Text(6, 17, 8), "[1] stay");
  EXPECT_EQ(Screen().Text(6, 18, 6), "[2] go");
  EXPECT_EQ(Screen().Fg(6, 18), 11);
}

}  // namespace
}  // namespace island
