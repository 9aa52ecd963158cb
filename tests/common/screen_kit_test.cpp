// The shared screen kit as a caller sees it.
#include "common/screen_kit.h"

#include <gtest/gtest.h>

#include <array>

#include "common/egg_shelf.h"
#include "common/music.h"
#include "doorkit/kit.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace common {
namespace {

using testsupport::ScreenOf;

// A kit on a scripted terminal and a virtual clock. What the kit sends is read back as a screen
// through ScreenOf, after a Flush.
class ScreenKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    terminal_.HangUpWhenDone(false);
    kit_.KitStartup({"-N1", "-S3"});
    // Each test starts from an empty screen with the cursor at the top left; the music test counts
    // on that position.
    kit_.KitClearScreen();
  }
  // The order of these members matters: each one below is built from those above it.
  testsupport::VirtualClock clock_;
  testsupport::ScriptedTerminal terminal_{clock_};
  testsupport::ScriptedFactory factory_{terminal_};
  doorkit::Kit kit_{clock_, factory_};
};

TEST_F(ScreenKitTest, WriteCenteredColumns) {
  // The column is (80 - length) / 2, rounded down, plus 1: 17 characters leave 63, half is 31, so
  // column 32. Text longer than the screen's 80 columns starts at column 1.
  struct {
    size_t length;
    int column;
  } cases[] = {{17, 32}, {80, 1}, {85, 1}, {0, 41}, {1, 40}, {79, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(CenteredColumn(std::string(c.length, 'x')), c.column) << c.length;
  }
  WriteCentered(kit_, 5, 13, "- press any key -");
  kit_.Flush();
  const auto s = ScreenOf(terminal_);
  EXPECT_EQ(s.Find("- press any key -"), (testsupport::VirtualScreen::Position{32, 5}));
  EXPECT_EQ(s.Fg(32, 5), 13);
}

TEST_F(ScreenKitTest, DrawBoxSingleAndDouble) {
  // Both corners belong to the box, so this one covers columns 20 to 60 and rows 7 to 15. The last
  // two arguments are the colour and whether the lines are double.
  DrawBox(kit_, 20, 7, 60, 15, 3, true);
  DrawBox(kit_, 2, 2, 5, 4, 9, false);
  kit_.Flush();
  const auto s = ScreenOf(terminal_);
  struct {
    int col, row, glyph, colour;
  } cells[] = {{20, 7, 201, 3}, {21, 7, 205, 3},  {59, 7, 205, 3},  {60, 7, 187, 3},
               {20, 8, 186, 3}, {60, 14, 186, 3}, {20, 15, 200, 3}, {60, 15, 188, 3},
               {2, 2, 218, 9},  {3, 2, 196, 9},   {5, 2, 191, 9},   {2, 3, 179, 9},
               {5, 3, 179, 9},  {2, 4, 192, 9},   {5, 4, 217, 9}};
  for (const auto& c : cells) {
    EXPECT_EQ(s.Cp437At(c.col, c.row), c.glyph) << c.col << "," << c.row;
    EXPECT_EQ(s.Fg(c.col, c.row), c.colour) << c.col << "," << c.row;
  }
  EXPECT_EQ(s.Char(21, 8), U' ') << "the inside is left alone";
}

TEST_F(ScreenKitTest, WaitKeyRoundsUpToTwentyMillisecondSteps) {
  // A wait of 35 ms with no key takes two steps of 20 and returns 0. Zero and negative waits
  // return without moving the clock. A key that comes 7 ms into a step ends it there, hence 40 + 7
  // = 47, and one already waiting costs nothing.
  const int64_t start = clock_.NowMs();
  EXPECT_EQ(WaitKey(kit_, 35), 0);
  EXPECT_EQ(clock_.NowMs() - start, 40);
  EXPECT_EQ(WaitKey(kit_, 0), 0);
  EXPECT_EQ(WaitKey(kit_, -5), 0);
  EXPECT_EQ(clock_.NowMs() - start, 40);
  terminal_.KeyAt(clock_.NowMs() + 7, "k");
  EXPECT_EQ(WaitKey(kit_, 35), 'k');
  EXPECT_EQ(clock_.NowMs() - start, 47) << "a key ends the wait at once";
  terminal_.Key("q");
  EXPECT_EQ(WaitKey(kit_, 1000), 'q');
  EXPECT_EQ(clock_.NowMs() - start, 47);
}

TEST_F(ScreenKitTest, DrainKeysDropsWhatWasTypedAhead) {
  terminal_.Key("abc");
  // Without this the next read would return the a typed earlier.
  DrainKeys(kit_);
  terminal_.Key("d");
  EXPECT_EQ(kit_.KitReadKey(), 'd');
}

TEST_F(ScreenKitTest, PressAnyKeyPromptsAndReturnsTheKey) {
  terminal_.Key("z");
  // The prompt is 17 characters long, so centring puts it at column 32 of the given row.
  EXPECT_EQ(PressAnyKey(kit_, 22), 'z');
  const auto s = ScreenOf(terminal_);
  EXPECT_EQ(s.Find("- press any key -"), (testsupport::VirtualScreen::Position{32, 22}));
  EXPECT_EQ(s.Fg(32, 22), 8);
}

TEST(MusicSequence, DropsOnlyTheMusicPrefix) {
  // A leading M goes in either case, together with a following B, F, L, N or S. Any other letter
  // after it is part of the tune and stays, as the T of MT120C does. A tune without the M passes
  // unchanged, and even an empty one gets the opening and closing bytes.
  struct {
    const char* tune;
    const char* bytes;
  } cases[] = {
      {"MBT120C", "\x1b[|T120C\x0e"},
      {"mbT120C", "\x1b[|T120C\x0e"},
      {"MfT120C", "\x1b[|T120C\x0e"},
      {"MLx", "\x1b[|x\x0e"},
      {"MNx", "\x1b[|x\x0e"},
      {"MSx", "\x1b[|x\x0e"},
      {"MT120C", "\x1b[|T120C\x0e"},
      {"M", "\x1b[|\x0e"},
      {"T170O3L8CEGO4L4C", "\x1b[|T170O3L8CEGO4L4C\x0e"},
      {"", "\x1b[|\x0e"},
  };
  for (const auto& c : cases) EXPECT_EQ(MusicSequence(c.tune), c.bytes) << c.tune;
}

TEST_F(ScreenKitTest, MusicIsSentRawAndOnlyWhenOn) {
  // The start-up output is flushed before the mark, so SinceMark holds nothing but what the music
  // calls cause.
  kit_.Flush();
  terminal_.Mark();
  PlayTune(kit_, false, "T220O5L16CE");
  kit_.Flush();
  EXPECT_EQ(terminal_.SinceMark(), "");
  PlayTune(kit_, true, "CEG");  // would read as the colour code |CE if it went through KitWrite
  // SendMusic has no on/off argument. Two tunes in a row are followed by a single cursor move, to
  // the top left because nothing was written since the clear.
  SendMusic(kit_, "MBT120C");
  kit_.Flush();
  // After raw bytes the cursor goes back where the game left it: a terminal that cannot play
  // the music prints it instead.
  EXPECT_EQ(terminal_.SinceMark(), "\x1b[|CEG\x0e\x1b[|T120C\x0e\x1b[H");
  const auto s = ScreenOf(terminal_);
  EXPECT_EQ(s.Music(), (std::vector<std::string>{"CEG", "T120C"}));
}

TEST_F(ScreenKitTest, EggShelf) {
  constexpr std::array<EggGlyph, 6> eggs = {
      {{3, 12}, {15, 14}, {233, 11}, {235, 13}, {21, 15}, {236, 9}}};
  const std::array<uint8_t, 6> none{};
  DrawEggShelf(kit_, eggs, none);
  kit_.Flush();
  auto s = ScreenOf(terminal_);
  // Egg k stands at column 11k + 2, from 13 for the first to 68 for the sixth, with its piece of
  // shelf in the row below.
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(s.Char(11 * k + 2, 23), U'?');
    EXPECT_EQ(s.Fg(11 * k + 2, 23), 8);
    EXPECT_EQ(s.Cp437At(11 * k + 1, 24), 205);
    EXPECT_EQ(s.Cp437At(11 * k + 2, 24), 202);
    EXPECT_EQ(s.Fg(11 * k + 2, 24), 8);
  }
  EXPECT_EQ(s.Text(2, 24, 7), "secrets");
  EXPECT_EQ(s.Text(74, 24, 3), "0/6");

  // Eggs 1, 3 and 6 are found: they show their own glyph and colour, the shelf under the first
  // turns from 8 to 6, and the count reads 3/6. Egg 2 keeps its question mark.
  const std::array<uint8_t, 6> some{1, 0, 1, 0, 0, 1};
  DrawEggShelf(kit_, eggs, some);
  kit_.Flush();
  // The screen has to be built again after the second flush to show the new drawing.
  s = ScreenOf(terminal_);
  EXPECT_EQ(s.Cp437At(13, 23), 3);
  EXPECT_EQ(s.Fg(13, 23), 12);
  EXPECT_EQ(s.Fg(13, 24), 6);
  EXPECT_EQ(s.Char(24, 23), U'?');
  EXPECT_EQ(s.Cp437At(35, 23), 233);
  EXPECT_EQ(s.Fg(35, 23), 11);
  EXPECT_EQ(s.Cp437At(68, 23), 236);
  EXPECT_EQ(s.Fg(68, 23), 9);
  EXPECT_EQ(s.Text(74, 24, 3), "3/6");
}

}  // namespace
}  // namespace common
