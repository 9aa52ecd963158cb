// What the kit sends once the caller's screen is known: only the difference from what the
// terminal shows, in step with music and key waits, and the same screen as drawing order gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "doorkit/ansi_encoder.h"
#include "doorkit/kit.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace doorkit {
namespace {

using testsupport::VirtualScreen;

// Notes how much had been written whenever the kit waited for a key.
class WaitingTerminal : public testsupport::ScriptedTerminal {
 public:
  using ScriptedTerminal::ScriptedTerminal;
  // A timeout of 0 is a poll and is not counted. The size is taken before the read, so it marks
  // what the caller had been sent when the wait began.
  ReadResult Read(int64_t timeoutMs) override {
    if (timeoutMs > 0) waits.push_back(Output().size());
    return ScriptedTerminal::Read(timeoutMs);
  }
  std::vector<size_t> waits;
};

// Runs a Kit against a scripted terminal and a virtual clock. Tests look at the result in two
// ways: as the raw bytes of one flush, through Sent, or as the picture those bytes leave, by
// replaying the output into a VirtualScreen.
class KitOutputTest : public ::testing::Test {
 protected:
  KitOutputTest() {
    terminal_.HangUpWhenDone(false);
    kit_.KitStartup({"-N1", "-S7"});
  }
  void At(int column, int row, int colour, std::string_view text) {
    kit_.KitGotoXY(column, row);
    kit_.KitTextAttr(colour);
    kit_.KitWrite(text);
  }
  // What the next flush sends.
  std::string Sent() {
    // The mark comes right before the flush, so output that went out earlier is left out. Some
    // tests ignore the result and call this just to get pending drawing out of the way.
    terminal_.Mark();
    kit_.Flush();
    return std::string(terminal_.SinceMark());
  }
  VirtualScreen Screen() const { return VirtualScreen(terminal_.Output()); }
  // Replays the output up to the given wait, counted from 0. A wait that never happened makes at()
  // throw instead of giving a wrong picture.
  VirtualScreen ScreenAtWait(size_t nth) const {
    return VirtualScreen(std::string_view(terminal_.Output()).substr(0, terminal_.waits.at(nth)));
  }
  static int Count(const std::string& text, char c) {
    return static_cast<int>(std::count(text.begin(), text.end(), c));
  }

  // The order of these members matters: the terminal is built on the clock, the factory on the
  // terminal and the kit on the clock and factory. Destruction runs the other way, so the kit goes
  // first.
  testsupport::VirtualClock clock_;
  WaitingTerminal terminal_{clock_};
  testsupport::ScriptedFactory factory_{terminal_};
  Kit kit_{clock_, factory_};
};

TEST_F(KitOutputTest, ACellDrawnTwiceInAFrameIsSentOnce) {
  kit_.KitClearScreen();
  // Sends the cleared screen now, so that the next call reports the three drawings alone.
  Sent();
  At(10, 5, 14, "A");
  At(10, 5, 12, "B");
  At(10, 5, 10, "C");
  const std::string sent = Sent();
  // The count covers the whole byte string, so a letter that ends a cursor sequence would be
  // counted as well.
  EXPECT_EQ(Count(sent, 'A') + Count(sent, 'B'), 0);
  EXPECT_EQ(Count(sent, 'C'), 1);
  const VirtualScreen s = Screen();
  EXPECT_EQ(s.Char(10, 5), U'C');
  EXPECT_EQ(s.Fg(10, 5), 10);
}

TEST_F(KitOutputTest, DrawingTheSameTextAgainSendsNothing) {
  kit_.KitClearScreen();
  At(3, 3, 14, "Ring 1 of 5   Score: 0   ");
  At(20, 12, 11, "|0EBold |1Fcolours|07");
  Sent();
  At(3, 3, 14, "Ring 1 of 5   Score: 0   ");
  At(20, 12, 11, "|0EBold |1Fcolours|07");
  EXPECT_EQ(Sent(), "");
  // Two places differ from the line on screen: "1" becomes "2" at column 8, and "0 " becomes "10"
  // at columns 24 and 25.
  At(3, 3, 14, "Ring 2 of 5   Score: 10  ");
  const std::string sent = Sent();
  EXPECT_EQ(sent.find("Ring"), std::string::npos) << "only the two changed places: " << sent;
  EXPECT_NE(sent.find("10"), std::string::npos);
  EXPECT_EQ(Screen().Text(3, 3, 25), "Ring 2 of 5   Score: 10  ");
}

TEST_F(KitOutputTest, AColourChangeForBlanksOnlyIsNotSent) {
  kit_.KitClearScreen();
  At(4, 8, 10, "Ringer! +10 points!");
  Sent();
  // Blanks show no foreground, so erasing the text in colour 0 needs no colour sequence. Such a
  // sequence ends in "m", which is what the search looks for.
  At(4, 8, 0, std::string(19, ' '));
  const std::string sent = Sent();
  EXPECT_EQ(sent.find('m'), std::string::npos) << "no colour change: " << sent;
  EXPECT_EQ(Screen().Text(4, 8, 19), std::string(19, ' '));
  // A blank on another background is a change the caller sees.
  kit_.KitGotoXY(4, 9);
  // 0x1F is background 1 with foreground 15, and background 1 goes out as ANSI code 44.
  kit_.KitSetAttr(0x1F);
  kit_.KitWrite(" ");
  EXPECT_NE(Sent().find("44m"), std::string::npos);
  EXPECT_EQ(Screen().Bg(4, 9), 1);
}

TEST_F(KitOutputTest, MusicStaysInOrderWithTheScreen) {
  kit_.KitClearScreen();
  At(1, 1, 7, "before");
  // Raw bytes change no cell, so comparing screens could not place them. Drawing that is still
  // pending has to go out ahead of them, and later drawing behind them.
  kit_.KitWriteRaw("\x1b[|T120C\x0e");
  At(1, 2, 7, "after");
  kit_.Flush();
  const std::string& out = terminal_.Output();
  const size_t music = out.find("\x1b[|T120C\x0e");
  ASSERT_NE(music, std::string::npos);
  const VirtualScreen atMusic(std::string_view(out).substr(0, music));
  EXPECT_EQ(atMusic.Text(1, 1, 6), "before");
  EXPECT_FALSE(atMusic.Contains("after"));
  const VirtualScreen s = Screen();
  EXPECT_EQ(s.Text(1, 2, 5), "after");
  EXPECT_EQ(s.Music(), std::vector<std::string>{"T120C"});
}

TEST_F(KitOutputTest, TheCursorIsExactAtEveryKeyWaitOfAnInputField) {
  kit_.KitClearScreen();
  At(5, 10, 7, "Name: ");
  // Eight keys, so eight waits inside the field: a, b, backspace, c, d, 0x19, which empties the
  // field, z and Enter.
  for (const char key : std::string("ab\bcd\x19z\r")) terminal_.KeyAfter(100, std::string(1, key));
  EXPECT_EQ(kit_.KitInput("", "abcdz", 0, 10, 10, 0x1F), "z");
  At(30, 20, 14, "parked");
  // Moves the cursor without drawing anything afterwards. The move still has to be sent before the
  // wait, or the cursor would stay behind "parked".
  kit_.KitGotoXY(1, 22);
  terminal_.KeyAfter(100, "k");
  kit_.KitReadKey();
  // The field starts at column 11; the cursor follows what has been typed.
  const int columns[] = {11, 12, 13, 12, 13, 14, 11, 12};
  ASSERT_GE(terminal_.waits.size(), 9u);
  for (size_t i = 0; i < 8; ++i) {
    const VirtualScreen s = ScreenAtWait(i);
    EXPECT_EQ(s.CursorRow(), 10) << "wait " << i;
    EXPECT_EQ(s.CursorCol(), columns[i]) << "wait " << i;
  }
  // The last wait is the one in KitReadKey, after the field has closed.
  const VirtualScreen parked = ScreenAtWait(terminal_.waits.size() - 1);
  EXPECT_EQ(parked.CursorCol(), 1);
  EXPECT_EQ(parked.CursorRow(), 22);
  EXPECT_EQ(parked.Text(5, 10, 8), "Name: z ");
  EXPECT_EQ(parked.Bg(11, 10), 1);
  EXPECT_EQ(parked.Bg(12, 10), 1) << "erased in the field's colour";
}

TEST_F(KitOutputTest, BeforeTheFirstClearTextGoesOutInDrawingOrder) {
  terminal_.Mark();
  // The screen's contents are unknown before the first clear, so the repeated line may not be
  // dropped as already shown.
  kit_.KitWriteLn("Sorry - no ANSI?");
  kit_.KitWriteLn("Sorry - no ANSI?");
  kit_.Flush();
  EXPECT_EQ(terminal_.SinceMark(), "Sorry - no ANSI?\r\nSorry - no ANSI?\r\n");
}

TEST_F(KitOutputTest, ATerminalWithoutAnsiGetsTheDrawingOrder) {
  // Set before the clear, which would otherwise let the kit start sending differences.
  kit_.DropInfo.NoAnsi = 1;
  terminal_.Mark();
  kit_.KitClearScreen();
  kit_.KitWrite("one");
  kit_.KitWrite("\r\none");
  kit_.Flush();
  const std::string sent(terminal_.SinceMark());
  EXPECT_NE(sent.find("one\r\none"), std::string::npos) << sent;
}

TEST_F(KitOutputTest, WhatTheShadowCannotFollowGoesOutInDrawingOrderUntilTheNextClear) {
  kit_.KitClearScreen();
  At(1, 24, 7, "bottom");
  // The bell fills no cell but must still arrive, and exactly once. Text on row 25 has to arrive
  // as well, without disturbing row 24.
  kit_.KitWrite("\x07");
  kit_.KitGotoXY(10, 25);
  kit_.KitWrite("status");
  kit_.Flush();
  const VirtualScreen s = Screen();
  EXPECT_EQ(s.Text(1, 24, 6), "bottom");
  EXPECT_EQ(s.Text(10, 25, 6), "status");
  EXPECT_EQ(Count(terminal_.Output(), '\x07'), 1);
  // After a clear both sides agree on a blank screen again, so repeated text can once more be left
  // out.
  kit_.KitClearScreen();
  At(1, 1, 7, "known again");
  Sent();
  At(1, 1, 7, "known again");
  EXPECT_EQ(Sent(), "");
}

// Random drawing through the kit against the same drawing sent in drawing order: at every
// flush the caller sees the same characters, colours (a blank's foreground aside) and cursor.
TEST_F(KitOutputTest, SameScreenAsDrawingOrderAtEveryFlush) {
  // Fixed seeds with a plain modulo give the same drawing on all platforms, so a failure can be
  // repeated from the seed and step in its message. The standard's distributions may differ
  // between libraries.
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    std::mt19937 random(seed);
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Kit kit(clock_, factory_);
    kit.Attach(factory_.OpenSocket(7));
    AnsiEncoder ordered;
    std::string reference;
    // The terminal's output runs on from seed to seed, so the comparison starts at this offset.
    const size_t start = terminal_.Output().size();
    kit.KitClearScreen();
    reference += ordered.Clear();
    // Eight characters, matching below(8) further down. Two of them are blanks, which makes the
    // case of blanks in changing colours common.
    const std::string alphabet = "ab  X#\xdb\xb0";
    for (int step = 0; step < 400; ++step) {
      // Of ten values, three move the cursor, two set the colour and four write text. The tenth
      // clears the screen one time in twenty and otherwise flushes and compares, about 38 times in
      // 400 steps.
      const int what = below(10);
      if (what < 3) {
        const int column = 1 + below(80), row = 1 + below(24);
        kit.KitGotoXY(column, row);
        reference += ordered.GotoXY(column, row);
      } else if (what < 5) {
        // Attributes stay below 128, so the top bit is never set.
        const auto attr = static_cast<uint8_t>(below(128));
        kit.KitSetAttr(attr);
        reference += ordered.SetAttr(attr);
      } else if (what < 9) {
        std::string text;
        // The length is drawn once, from 1 to 12 pieces. About one piece in forty is a backspace
        // and as many are line ends, which move the cursor without printing.
        for (int n = 1 + below(12); n > 0; --n) {
          const int pick = below(40);
          text += pick == 0   ? std::string("\b")
                  : pick == 1 ? std::string("\r\n")
                              : std::string(1, alphabet[below(8)]);
        }
        kit.KitWrite(text);
        reference += ordered.Text(text);
      } else if (below(20) == 0) {
        kit.KitClearScreen();
        reference += ordered.Clear();
      } else {
        kit.Flush();
        // Both screens are replayed from the clear at the start, so an error in an earlier flush
        // that still shows is caught here too.
        const VirtualScreen got(std::string_view(terminal_.Output()).substr(start));
        const VirtualScreen want(reference);
        const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
        for (int row = 1; row <= VirtualScreen::kRows; ++row) {
          for (int column = 1; column <= VirtualScreen::kColumns; ++column) {
            const std::string cell =
                where + " at " + std::to_string(column) + "," + std::to_string(row);
            ASSERT_EQ(got.Char(column, row), want.Char(column, row)) << cell;
            ASSERT_EQ(got.Bg(column, row), want.Bg(column, row)) << cell;
            if (want.Char(column, row) != U' ') {
              ASSERT_EQ(got.Fg(column, row), want.Fg(column, row)) << cell;
            }
          }
        }
        // The cursor must match even when no cell has changed, since the caller sees it as well.
        ASSERT_EQ(got.CursorCol(), want.CursorCol()) << where;
        ASSERT_EQ(got.CursorRow(), want.CursorRow()) << where;
      }
    }
  }
}

}  // namespace
}  // namespace doorkit
