/*
 * Checks the screen model that turns terminal output into an 80-column grid of characters and
 * colours. Bytes go in through Feed or the constructor, move a cursor and fill cells, and the
 * tests then query the cells by column and row, counted from 1. Parser state carries over from one
 * feed to the next, so a sequence may arrive in pieces. Music strings are taken out of the stream
 * and kept apart from the text.
 */
#include "tests/support/virtual_screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"

namespace testsupport {
namespace {

using ::testing::ElementsAre;

// Each PC colour as the kit sends it: bold for 8-15, then the ANSI base colour.
struct ColourCase {
  int pc;
  const char* sgr;
};
// The PC and ANSI numbers have red and blue swapped: PC 1 is ANSI 4, and PC 3 is ANSI 6. Every
// code starts with a reset, so bold from one colour cannot leak into the next.
constexpr ColourCase kColours[] = {
    {0, "\x1b[0;30m"},    {1, "\x1b[0;34m"},    {2, "\x1b[0;32m"},    {3, "\x1b[0;36m"},
    {4, "\x1b[0;31m"},    {5, "\x1b[0;35m"},    {6, "\x1b[0;33m"},    {7, "\x1b[0;37m"},
    {8, "\x1b[0;1;30m"},  {9, "\x1b[0;1;34m"},  {10, "\x1b[0;1;32m"}, {11, "\x1b[0;1;36m"},
    {12, "\x1b[0;1;31m"}, {13, "\x1b[0;1;35m"}, {14, "\x1b[0;1;33m"}, {15, "\x1b[0;1;37m"},
};

TEST(VirtualScreen, ReadsEachForegroundAsItsPcColour) {
  VirtualScreen screen;
  for (const auto& c : kColours) {
    screen.Feed("\x1b[3;" + std::to_string(c.pc + 1) + "H" + c.sgr + "X");
  }
  for (const auto& c : kColours) {
    // The + 1 skips the ESC byte, so a failure prints readable text.
    EXPECT_EQ(screen.Fg(c.pc + 1, 3), c.pc) << c.sgr + 1;
    EXPECT_EQ(screen.Bg(c.pc + 1, 3), 0);
  }
}

TEST(VirtualScreen, ReadsBackgroundsAndAttributes) {
  constexpr struct {
    int pc;
    int ansi;
  } kBackgrounds[] = {{0, 0}, {1, 4}, {2, 2}, {3, 6}, {4, 1}, {5, 5}, {6, 3}, {7, 7}};
  VirtualScreen screen;
  for (const auto& b : kBackgrounds) {
    screen.Feed("\x1b[" + std::to_string(b.pc + 1) + ";1H\x1b[0;1;33;4" + std::to_string(b.ansi) +
                "mX");
  }
  for (const auto& b : kBackgrounds) {
    EXPECT_EQ(screen.Bg(1, b.pc + 1), b.pc);
    EXPECT_EQ(screen.Fg(1, b.pc + 1), 14);
    // An attribute is the background times 16 plus the foreground, so yellow on blue is 1 * 16 +
    // 14 = 30.
    EXPECT_EQ(screen.Attr(1, b.pc + 1), b.pc * 16 + 14);
  }
  EXPECT_EQ(screen.Attr(40, 20), 7) << "untouched cells show the default grey on black";
}

TEST(VirtualScreen, FollowsCursorMoves) {
  VirtualScreen screen;
  EXPECT_EQ(screen.CursorCol(), 1);
  EXPECT_EQ(screen.CursorRow(), 1);
  screen.Feed("\x1b[5;10H");
  EXPECT_EQ(screen.CursorCol(), 10);
  EXPECT_EQ(screen.CursorRow(), 5);
  screen.Feed("ab\r\n");
  EXPECT_EQ(screen.CursorCol(), 1);
  EXPECT_EQ(screen.CursorRow(), 6);
  screen.Feed("\x1b[24;80H");
  EXPECT_EQ(screen.CursorCol(), 80);
  EXPECT_EQ(screen.CursorRow(), 24);
  screen.Feed("\x1b[2J\x1b[H");
  EXPECT_EQ(screen.CursorCol(), 1);
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.Text(10, 5, 2), "  ");
}

TEST(VirtualScreen, ShowsEveryGlyphInOneCell) {
  VirtualScreen screen;
  std::string bytes;
  for (int b = 1; b < 256; ++b) {
    // Low bytes have glyphs of their own in code page 437 and take a cell. The four left out move
    // the cursor or start a sequence.
    if (b != '\r' && b != '\n' && b != '\b' && b != 27) bytes += static_cast<char>(b);
  }
  screen.Feed(bytes);
  int cell = 0;
  for (unsigned char b : bytes) {
    const int column = cell % 80 + 1;
    const int row = cell / 80 + 1;
    EXPECT_EQ(screen.Cp437At(column, row), b) << "at " << column << "," << row;
    ++cell;
  }
  // The 251 bytes fill three rows and 11 cells of the fourth, which leaves the cursor in column
  // 12.
  EXPECT_EQ(screen.CursorCol(), cell % 80 + 1);
}

TEST(VirtualScreen, ReadsCharactersAndText) {
  VirtualScreen screen("\x1b[3;4H\xDB\x01\x0F hello \xC4\xC4");
  EXPECT_EQ(screen.Cp437At(4, 3), 219);
  EXPECT_EQ(screen.Cp437At(5, 3), 1);
  EXPECT_EQ(screen.Char(6, 3), U'☼');
  EXPECT_EQ(screen.CharUtf8(4, 3), "█");
  EXPECT_EQ(screen.Text(4, 3, 11), "█☺☼ hello ─");
  EXPECT_EQ(screen.Char(1, 1), U' ');
  EXPECT_EQ(screen.Cp437At(1, 1), 32);
  // Column 0 lies outside the screen and reads as a blank.
  EXPECT_EQ(screen.Char(0, 1), U' ');
  // Columns 78 to 80 are all that is left of the ten asked for.
  EXPECT_EQ(screen.Text(78, 3, 10).size(), 3u) << "cut at the right edge";
  EXPECT_EQ(screen.Row(3).substr(0, 3), "   ");
  EXPECT_EQ(screen.Find("hello"), (VirtualScreen::Position{8, 3}));
  // Positions count cells, not UTF-8 bytes: the sun takes three bytes but a single column.
  EXPECT_EQ(screen.Find("☼ h"), (VirtualScreen::Position{6, 3}));
  EXPECT_FALSE(screen.Contains("goodbye"));
  EXPECT_THAT(screen.Dump(), ::testing::HasSubstr("   █☺☼ hello ──\n"));
}

TEST(VirtualScreen, RecordsAndRemovesMusicAcrossFeeds) {
  VirtualScreen screen;
  // The tune starts here and ends in the next feed, at byte 0x0E. None of it may reach the cells,
  // so B lands right after A.
  screen.Feed("\x1b[1;1HA\x1b[|T220O5");
  screen.Feed(
      "L16CE\x0e"
      "B\x1b[|T140O1L16FC\x0e");
  EXPECT_EQ(screen.Text(1, 1, 3), "AB ");
  EXPECT_THAT(screen.Music(), ElementsAre("T220O5L16CE", "T140O1L16FC"));
}

TEST(VirtualScreen, KeepsWorkingAfterAMove) {
  VirtualScreen first("x");
  // The text, the cursor and the parser must all survive the move: y and z follow the x, and music
  // is still recognised.
  VirtualScreen screen = std::move(first);
  screen.Feed("\x1b[|T120C\x0eyz");
  EXPECT_EQ(screen.Text(1, 1, 3), "xyz");
  EXPECT_THAT(screen.Music(), ElementsAre("T120C"));
}

TEST(VirtualScreen, BuildsFromAScriptedTerminal) {
  VirtualClock clock;
  ScriptedTerminal terminal(clock);
  terminal.Write("\x1b[2;2H\x1b[0;1;32mOK");
  // ScreenOf shows what was written to the terminal even without a flush.
  const VirtualScreen screen = ScreenOf(terminal);
  EXPECT_EQ(screen.Text(2, 2, 2), "OK");
  EXPECT_EQ(screen.Fg(2, 2), 10);
}

}  // namespace
}  // namespace testsupport
