// The shadow screen and the diff encoder: exact bytes for the moves and colours they choose.
#include "doorkit/diff_encoder.h"

#include <gtest/gtest.h>

#include <string>

#include "doorkit/screen_shadow.h"

namespace doorkit {
namespace {

// A terminal cleared in grey on black, then shown the shadow once.
class DiffTest : public ::testing::Test {
 protected:
  // Clears the encoder and the shadow in the same attribute, so both begin with one blank screen.
  // The bytes of that clear are thrown away, and tests see only what later updates send.
  DiffTest() {
    diff_.StartFrom(false, 7);
    std::string ignored;
    diff_.Clear(7, ignored);
    shadow_.Clear(7);
  }
  // Changes the shadow only; nothing is encoded until Update. The shadow's cursor stays after the
  // text, and Update must leave the terminal's cursor there too.
  void Draw(int column, int row, uint8_t attr, std::string_view text) {
    shadow_.MoveTo(column, row);
    shadow_.SetAttr(attr);
    shadow_.Write(text);
  }
  // Returns only the bytes of this update. The encoder remembers what it has sent, so the expected
  // bytes depend on the updates before.
  std::string Update() {
    std::string out;
    diff_.Update(shadow_, out);
    return out;
  }
  ScreenShadow shadow_;
  DiffEncoder diff_;
};

TEST_F(DiffTest, ClearIsFourBytesInTheCurrentBackground) {
  std::string out;
  diff_.Clear(0x03, out);
  EXPECT_EQ(out, "\x1b[2J") << "grey on black and cyan on black clear alike";
  out.clear();
  diff_.Clear(0x1F, out);
  // 0x1F is bright white on blue. White is already the foreground, so only bold (1) and the blue
  // background (44) are sent.
  EXPECT_EQ(out, "\x1b[1;44m\x1b[2J");
  DiffEncoder fresh;
  out.clear();
  fresh.Clear(0x07, out);
  EXPECT_EQ(out, "\x1b[0m\x1b[2J") << "nothing is assumed about a terminal's colour";
}

TEST_F(DiffTest, AfterAClearTheCursorIsPlacedAbsolutely) {
  EXPECT_EQ(Update(), "\x1b[H") << "terminals disagree on where a clear leaves the cursor";
  Draw(10, 5, 7, "x");
  EXPECT_EQ(Update(), "\x1b[5;10Hx");
}

TEST_F(DiffTest, NothingChangedSendsNothing) {
  Draw(3, 3, 14, "Hello");
  Update();
  Draw(3, 3, 14, "Hello");
  EXPECT_EQ(Update(), "");
}

TEST_F(DiffTest, ACellDrawnTwiceIsSentOnce) {
  Update();
  Draw(5, 5, 14, "A");
  Draw(5, 5, 12, "B");
  Draw(5, 5, 14, "C");
  EXPECT_EQ(Update(), "\x1b[5;5H\x1b[1;33mC");
}

TEST_F(DiffTest, BlanksNeverChangeColourForTheirForeground) {
  Draw(4, 8, 14, "Ringer!");
  Update();
  Draw(4, 8, 0, "       ");
  // "Ringer!" ends with the cursor at column 11, so seven steps back reach column 4.
  EXPECT_EQ(Update(), "\x1b[7D       ") << "yellow blanks look like black ones";
}

TEST_F(DiffTest, TheRingMovesInThreeBytes) {
  Draw(20, 10, 14, "o");
  Update();
  Draw(20, 10, 0, " ");
  Draw(21, 10, 14, "o");
  // The cursor stands at 21 after the first "o": back to 20, blank it, and draw at 21.
  EXPECT_EQ(Update(), "\b o");
  Draw(21, 10, 0, " ");
  Draw(20, 10, 14, "o");
  // From column 22 two backspaces reach 20. Drawing the ring and the blank ends at 22 again, and
  // the last backspace parks the cursor at 21, where the shadow has it.
  EXPECT_EQ(Update(), "\b\bo \b");
}

TEST_F(DiffTest, CursorMovesAreCosted) {
  Draw(1, 1, 7, "abcdefghij");
  Draw(1, 2, 7, "abcdefghij");
  EXPECT_EQ(Update(), "\x1b[Habcdefghij\r\nabcdefghij");
  // Each case parks the cursor, starting where the case before left it (first at 11,2).
  struct Case {
    const char* name;
    int column, row;
    const char* bytes;
  } cases[] = {
      {"CR, then rewrite what the terminal shows", 3, 2, "\rab"},
      {"CR", 1, 2, "\r"},
      {"rewrite", 3, 2, "ab"},
      {"backspace", 2, 2, "\b"},
      {"CR LF", 1, 3, "\r\n"},
      {"home", 1, 1, "\x1b[H"},
      {"absolute", 40, 20, "\x1b[20;40H"},
      {"forward", 50, 20, "\x1b[10C"},
      {"down and back", 49, 21, "\x1b[B\b"},
      {"far: absolute", 12, 1, "\x1b[1;12H"},
  };
  // The order of the cases matters, since each starts where the last one stopped. The first goes
  // from column 11 to 3: "\rab" takes three bytes, "\x1b[8D" four.
  for (const Case& c : cases) {
    shadow_.MoveTo(c.column, c.row);
    EXPECT_EQ(Update(), c.bytes) << c.name;
  }
}

TEST_F(DiffTest, TextInAnotherColourIsNotRewrittenToMove) {
  Draw(1, 1, 14, "abcdefghij");
  Draw(1, 2, 7, "x");
  Update();
  shadow_.MoveTo(3, 1);
  EXPECT_EQ(Update(), "\x1b[1;3H") << "from (2,2): as short as up and forward";
  shadow_.MoveTo(1, 1);
  EXPECT_EQ(Update(), "\r");
  shadow_.MoveTo(3, 1);
  // Rewriting "ab" would be two bytes shorter but would turn the yellow text grey.
  EXPECT_EQ(Update(), "\x1b[2C") << "the terminal's colour is grey, the text yellow";
}

TEST_F(DiffTest, ABlankInANewBackgroundTakesTheNextCellsColour) {
  Update();
  Draw(1, 5, 0x1F, " OK ");
  // The leading blank needs only the blue background, but setting bold with it saves a second
  // colour change before the "O".
  EXPECT_EQ(Update(), "\x1b[5H\x1b[1;44m OK ");
}

TEST_F(DiffTest, TheLastColumnLeavesTheCursorUnknown) {
  Update();
  Draw(80, 3, 7, "x");
  Draw(1, 4, 7, "y");
  EXPECT_EQ(Update(), "\x1b[3;80Hx\x1b[4Hy") << "wrapping rules differ between terminals";
  Draw(80, 5, 7, "z");
  EXPECT_EQ(Update(), "\x1b[5;80Hz") << "a pending wrap is left as the game left it";
  shadow_.MoveTo(80, 5);
  // The explicit move ends the pending wrap, so it is sent although the column and row are the
  // same.
  EXPECT_EQ(Update(), "\x1b[5;80H");
}

// Write returns how many bytes it took before the first one it will not model. On row 24 "ab\r\n"
// gives 3, because the line feed would scroll; "abc" from column 79 gives 2 there, because the "c"
// would have to wrap.
TEST(ScreenShadow, StopsWhereTerminalsDisagree) {
  ScreenShadow s;
  s.Clear(7);
  struct Case {
    const char* name;
    int column, row;
    std::string text;
    size_t taken;
  } cases[] = {
      {"plain text", 1, 1, "abc", 3},
      {"CR LF and backspace", 1, 1, "ab\r\nc\bd", 7},
      {"bell", 1, 1, "ab\x07", 2},
      {"escape", 1, 1, "\x1b[2J", 0},
      {"tab", 1, 1, "a\tb", 1},
      {"line feed at the bottom", 1, 24, "ab\r\n", 3},
      {"wraps to the next row", 79, 3, "abc", 3},
      {"no wrap at the bottom", 79, 24, "abc", 2},
      {"CR at a pending wrap", 80, 3, "a\r", 1},
  };
  for (const Case& c : cases) {
    // The count below means nothing if the move failed, so this check stops the test.
    ASSERT_TRUE(s.MoveTo(c.column, c.row));
    EXPECT_EQ(s.Write(c.text), c.taken) << c.name;
  }
  EXPECT_EQ(s.At(1, 4).ch, 'c') << "wrapped";
  EXPECT_FALSE(s.MoveTo(1, 25));
  EXPECT_FALSE(s.MoveTo(81, 1));
}

}  // namespace
}  // namespace doorkit
