/*
 * Checks that the encoder sends the fewest bytes for colours and cursor moves. It tracks the
 * terminal's attribute and cursor, and falls back to a full sequence when either is unknown.
 */
#include "doorkit/ansi_encoder.h"

#include <gtest/gtest.h>

namespace doorkit {
namespace {

TEST(AttrTransition, SendsOnlyWhatChanges) {
  // With known false, from is ignored and the sequence starts with a reset. Going from 0x0E to
  // 0x06 also needs the reset, to switch bold off, so the colour 33 is sent again.
  struct Case {
    bool known;
    uint8_t from, to;
    const char* bytes;
  } cases[] = {
      {false, 0, 0x07, "\x1b[0m"},
      {false, 0, 0x0F, "\x1b[0;1m"},
      {false, 0, 0x1F, "\x1b[0;1;44m"},
      {false, 0, 0x0A, "\x1b[0;1;32m"},
      {true, 0x07, 0x07, ""},
      {true, 0x07, 0x0E, "\x1b[1;33m"},
      {true, 0x0E, 0x0F, "\x1b[37m"},
      {true, 0x0E, 0x06, "\x1b[0;33m"},
      {true, 0x07, 0x01, "\x1b[34m"},
      {true, 0x07, 0x47, "\x1b[41m"},
      {true, 0x0C, 0x8C, ""},  // blink bit dropped
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AttrTransition(c.known, c.from, c.to), c.bytes)
        << int(c.from) << " -> " << int(c.to);
  }
}

TEST(AnsiEncoder, NoRedundantMovesOrColours) {
  AnsiEncoder e;
  EXPECT_EQ(e.Clear(), "\x1b[2J\x1b[H");
  EXPECT_EQ(e.GotoXY(1, 1), "");
  EXPECT_EQ(e.SetAttr(0x0E), "\x1b[0;1;33m");
  EXPECT_EQ(e.SetAttr(0x0E), "");
  e.Text("abc");
  EXPECT_EQ(e.GotoXY(4, 1), "");
  // The text abc left the cursor at column 4, so two steps right are enough.
  EXPECT_EQ(e.GotoXY(6, 1), "\x1b[2C");
  EXPECT_EQ(e.GotoXY(5, 1), "\x1b[D");
  EXPECT_EQ(e.GotoXY(10, 5), "\x1b[5;10H");
  EXPECT_EQ(e.GotoXY(1, 7), "\x1b[7H");
  e.Text("\r\n");
  EXPECT_EQ(e.GotoXY(1, 8), "");
}

TEST(AnsiEncoder, ForgetsTheCursorWhereTerminalsDisagree) {
  AnsiEncoder e;
  // Column 80 is the last one, so after the x only an absolute move is sure to land.
  e.GotoXY(80, 3);
  e.Text("x");  // wraps or not, depending on the terminal
  EXPECT_EQ(e.GotoXY(1, 4), "\x1b[4H");
  e.GotoXY(1, 24);
  e.Text("\r\n");  // may scroll
  EXPECT_EQ(e.GotoXY(1, 24), "\x1b[24H");
  e.ForgetCursor();
  EXPECT_EQ(e.GotoXY(1, 24), "\x1b[24H");
}

}  // namespace
}  // namespace doorkit
