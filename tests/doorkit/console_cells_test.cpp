/*
 * Checks the grid of cells that console output leaves behind. Text passes through
 * Cp437ConsoleFilter, which makes it UTF-8 and takes out music, and then into ConsoleCells, which
 * moves a cursor and fills cells. Columns and rows count from 1, and row 25 is a status line that
 * does not scroll.
 */
#include "doorkit/console_cells.h"

#include <gtest/gtest.h>

#include "doorkit/cp437.h"

namespace doorkit {
namespace {

// Each call uses a new filter, so the text must hold whole sequences.
std::string Drawn(std::string_view cp437) { return Cp437ConsoleFilter().Filter(cp437); }

TEST(ConsoleCells, TextLandsAtTheCursorInPcColours) {
  ConsoleCells cells;
  cells.Feed(Drawn("\x1b[3;10H\x1b[1;33;44mHi\xdb"));
  EXPECT_EQ(cells.At(10, 3).ch, U'H');
  EXPECT_EQ(cells.At(11, 3).ch, U'i');
  EXPECT_EQ(cells.At(12, 3).ch, U'\u2588');  // code page 437's full block
  EXPECT_EQ(cells.At(10, 3).attr, 0x1e);     // bright yellow on blue, blue first as on a PC
  EXPECT_EQ(cells.CursorColumn(), 13);
  EXPECT_EQ(cells.CursorRow(), 3);
}

TEST(ConsoleCells, LowBytesAreGlyphsAndControlsMoveTheCursor) {
  ConsoleCells cells;
  cells.Feed(Drawn("\x01\x03\r\nab\bc"));
  EXPECT_EQ(cells.At(1, 1).ch, U'\u263a');
  EXPECT_EQ(cells.At(2, 1).ch, U'\u2665');
  EXPECT_EQ(cells.At(1, 2).ch, U'a');
  // The backspace moves without erasing; 'c' then overwrites 'b'.
  EXPECT_EQ(cells.At(2, 2).ch, U'c');
}

TEST(ConsoleCells, ClearingAndScrollingLeaveTheStatusLine) {
  ConsoleCells cells;
  cells.SetStatusLine(" midway  \xb3 Sysop");
  cells.Feed(Drawn("\x1b[24;1Hbottom\r\nnext"));
  EXPECT_EQ(cells.At(1, 23).ch, U'b');  // row 24 scrolled up
  EXPECT_EQ(cells.At(1, 24).ch, U'n');
  EXPECT_EQ(cells.At(2, 25).ch, U'm');
  // The bar is the tenth byte of the status text, hence column 10.
  EXPECT_EQ(cells.At(10, 25).ch, U'\u2502');
  EXPECT_EQ(cells.At(2, 25).attr, 0x70);
  cells.Feed(Drawn("\x1b[2J\x1b[H"));
  EXPECT_EQ(cells.At(1, 24).ch, U' ');
  EXPECT_EQ(cells.At(2, 25).ch, U'm');
  EXPECT_EQ(cells.CursorRow(), 1);
}

TEST(ConsoleCells, TheLastColumnWrapsOnlyWhenMoreTextFollows) {
  ConsoleCells cells;
  cells.Feed(Drawn("\x1b[5;80HX"));
  EXPECT_EQ(cells.At(80, 5).ch, U'X');
  EXPECT_EQ(cells.CursorRow(), 5);
  cells.Feed(Drawn("Y"));
  // Column 80 leaves a wrap pending, which 'Y' then completes.
  EXPECT_EQ(cells.At(1, 6).ch, U'Y');
}

TEST(ConsoleCells, SequencesSplitAcrossWritesAndMusicAreHandled) {
  ConsoleCells cells;
  Cp437ConsoleFilter filter;
  cells.Feed(filter.Filter("\x1b[2;"));
  cells.Feed(filter.Filter("4H\x1b[|MFT120 C\x0eZ"));
  EXPECT_EQ(cells.At(4, 2).ch, U'Z');
  EXPECT_EQ(cells.At(5, 2).ch, U' ');
}

TEST(ConsoleCells, OnlyChangedRowsAreDirty) {
  ConsoleCells cells;
  // Discards whatever a new grid reports as dirty.
  cells.TakeDirty();
  cells.Feed(Drawn("\x1b[7;1Hx\x1b[9;1Hy"));
  // Row 1 is bit 0, so rows 7 and 9 are bits 6 and 8.
  EXPECT_EQ(cells.TakeDirty(), (1u << 6) | (1u << 8));
  EXPECT_EQ(cells.TakeDirty(), 0u);
}

}  // namespace
}  // namespace doorkit
