// The DOUBLE OR NOTHING coin both later seasons offer: its rules and its screen.
#include "common/double_or_nothing.h"

#include <gtest/gtest.h>

#include <string>

#include "common/screen_kit.h"
#include "doorkit/kit.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace common {
namespace {

using testsupport::ScreenOf;

// The flip is counted first, and nerve rises by one when the new count is even, up to 10. At 255
// the two rules part: a saturating counter stays at 255, which is odd, so nerve stays at 3, while
// a wrapping one goes to 0, which is even, and nerve becomes 4.
TEST(CoinRules, EverySecondFlipRaisesNerveUpToTen) {
  struct {
    uint8_t flips, nerve;
    TByteCounter rule;
    uint8_t flipsAfter, nerveAfter;
  } cases[] = {
      {0, 0, TByteCounter::Wraps, 1, 0},         {1, 0, TByteCounter::Wraps, 2, 1},
      {3, 7, TByteCounter::Saturates, 4, 8},     {5, 10, TByteCounter::Wraps, 6, 10},
      {254, 3, TByteCounter::Saturates, 255, 3}, {255, 3, TByteCounter::Saturates, 255, 3},
      {255, 3, TByteCounter::Wraps, 0, 4},
  };
  for (const auto& c : cases) {
    uint8_t flips = c.flips, nerve = c.nerve;
    CountCoinFlip(flips, nerve, c.rule);
    // The int conversion makes the message show a number; a uint8_t would be printed as a
    // character.
    EXPECT_EQ(flips, c.flipsAfter) << int{c.flips};
    EXPECT_EQ(nerve, c.nerveAfter) << int{c.flips};
  }
}

// Each point of nerve adds 2 to a chance of 50, so 7 gives 64, and 8 would give 66 but stops at
// 65.
TEST(CoinRules, ChanceFramesAndSpinner) {
  EXPECT_EQ(HeadsChance(0), 50);
  EXPECT_EQ(HeadsChance(7), 64);
  EXPECT_EQ(HeadsChance(8), 65) << "66 is capped";
  EXPECT_EQ(HeadsChance(10), 65);
  EXPECT_EQ(SpinFrames(0), 8);
  EXPECT_EQ(SpinFrames(8), 10);
  EXPECT_EQ(std::string({SpinnerGlyph(1), SpinnerGlyph(2), SpinnerGlyph(3), SpinnerGlyph(4)}),
            "/-\\|");
}

class CoinScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    terminal.HangUpWhenDone(false);
    kit.KitStartup({"-N1", "-S3"});
    kit.KitClearScreen();
    // Fills the rows around the offer with x, so a test can tell a cleared screen (blanks) from
    // one that was never touched (x).
    for (int row = 17; row <= 22; ++row) WriteAt(kit, 1, row, 7, std::string(79, 'x'));
    offer.Landing = "A coin lands.";
    offer.HeadsFormat = "HEADS!  %d points!";
    offer.SpinTune = "T240C";
    offer.HeadsTune = "T200E";
    offer.TailsTune = "T140F";
  }
  // A generator whose first draw of 0..99 is below (or not below) the chance.
  static Random Drawing(bool below, int chance) {
    // Tries seeds in turn until the first draw falls on the wanted side. The probe has used up
    // that draw, so a new generator with the same seed is returned to make it again.
    for (uint64_t seed = 1;; ++seed) {
      Random probe(seed);
      if ((probe.Below(100) < chance) == below) return Random(seed);
    }
  }

  // The order of these members matters: each one takes a reference to those above it, and members
  // are built in the order they are declared.
  testsupport::VirtualClock clock;
  testsupport::ScriptedTerminal terminal{clock};
  testsupport::ScriptedFactory factory{terminal};
  doorkit::Kit kit{clock, factory};
  TCoinOffer offer;
  uint8_t flips = 0;
  uint8_t nerve = 0;
};

TEST_F(CoinScreen, KeepLeavesTheScoreAndCountsNothing) {
  // The x is no answer to the question and is passed over; the n after it keeps the 70 points.
  terminal.Key("x");
  terminal.Key("n");
  Random random(1);
  EXPECT_EQ(OfferDoubleOrNothing(kit, random, true, offer, flips, nerve, 70), 70);
  const auto s = ScreenOf(terminal);
  EXPECT_EQ(s.Text(4, 20, 13), "A coin lands.");
  EXPECT_EQ(s.Fg(4, 20), 6);
  EXPECT_EQ(s.Text(4, 21, 58), "The coin stops spinning, almost disappointed, and is gone.");
  EXPECT_EQ(s.Fg(4, 21), 8);
  EXPECT_EQ(s.Char(1, 17), U' ') << "the offer is on a screen of its own";
  EXPECT_EQ(s.Char(79, 22), U' ');
  EXPECT_EQ(flips, 0);
  EXPECT_TRUE(s.Music().empty());
}

TEST_F(CoinScreen, HeadsDoublesAfterTheSpin) {
  offer.DrainFirst = true;
  offer.Backdrop = [this] {
    kit.KitClearScreen();
    WriteAt(kit, 30, 1, 14, "THE BOOTH");
  };
  // The second flip takes nerve from 7 to 8 before the save callback runs. The chance at nerve 8
  // is 65, which is why the generator below is chosen with 65 and not 64.
  nerve = 7;
  flips = 1;
  int saved = 0;
  offer.Counted = [&] {
    ++saved;
    EXPECT_EQ(nerve, 8) << "the flip is counted before it is saved";
  };
  terminal.Key("n");  // typed before the question: discarded
  // Arrives a second later, after the waiting keys have been drained, so it is the one that
  // answers.
  terminal.KeyAfter(1000, "Y");
  Random random = Drawing(true, 65);
  EXPECT_EQ(OfferDoubleOrNothing(kit, random, true, offer, flips, nerve, 45), 90);
  EXPECT_EQ(flips, 2);
  EXPECT_EQ(nerve, 8);
  EXPECT_EQ(saved, 1);
  const auto s = ScreenOf(terminal);
  EXPECT_EQ(s.Char(1, 17), U' ');
  EXPECT_EQ(s.Text(30, 1, 9), "THE BOOTH") << "the offer stands on its backdrop";
  EXPECT_EQ(s.Text(4, 21, 18), "HEADS!  90 points!");
  EXPECT_EQ(s.Fg(4, 21), 10);
  EXPECT_EQ(s.Char(37, 21), U' ') << "the spinner is blanked with the row";
  EXPECT_EQ(s.Music(), (std::vector<std::string>{"T240C", "T200E"}));
  const std::string& out = terminal.Output();
  // The spinner backs up and draws over itself, and its cell is blank at the end, so only the raw
  // output still shows that it turned.
  EXPECT_NE(out.find("\b/"), std::string::npos);
  EXPECT_NE(out.find("\b|"), std::string::npos);
}

TEST_F(CoinScreen, TailsTakesEverything) {
  terminal.Key("y");
  // A first flip makes the count odd and leaves nerve at 0, so the chance is 50 and a draw of 50
  // or more is tails.
  Random random = Drawing(false, 50);
  EXPECT_EQ(OfferDoubleOrNothing(kit, random, false, offer, flips, nerve, 45), 0);
  EXPECT_EQ(flips, 1);
  const auto s = ScreenOf(terminal);
  EXPECT_EQ(s.Text(4, 21, 61), "TAILS.  The coin bites.  ...but your nerve remembers the try.");
  EXPECT_EQ(s.Fg(4, 21), 12);
  EXPECT_TRUE(s.Music().empty()) << "music off";
}

TEST_F(CoinScreen, NoOfferOnZero) {
  Random random(1);
  EXPECT_EQ(OfferDoubleOrNothing(kit, random, true, offer, flips, nerve, 0), 0);
  // No offer is made for a score of 0, so the kit is flushed here to bring the x rows from SetUp
  // to the terminal before they are checked.
  kit.Flush();
  EXPECT_EQ(ScreenOf(terminal).Char(4, 20), U'x');
}

}  // namespace
}  // namespace common
