// Plinko: bounces and runs, and whole games played with a seeded generator.
#include <gtest/gtest.h>

#include <string>

#include "backlot/games/plinko_rules.h"
#include "backlot/lot/booths.h"
#include "tests/backlot/backlot_fixture.h"

namespace backlot {
namespace {

using namespace plinko;

// Checks Plinko at two levels: the slot, peg and bounce rules called directly, then PlinkoDrop run
// on scripted keys and read back from its return value, the stored player and the screens. Whole
// games are predicted by Fall, which repeats the game's random draws in the same order. A test
// searches for a seed whose falls have the property it needs, replays that seed through Fall on a
// twin generator to get the expected slot, and reseeds the game's own generator before the keys
// are played. If the game takes one draw more or fewer than Fall, the two drift apart.
TEST(PlinkoRules, SlotValuesAndPegs) {
  const int values[] = {0, 10, 50, 100, 500, 100, 50, 10, 0};
  for (int s = 1; s <= 9; ++s) EXPECT_EQ(SlotValue(s), values[s - 1]);
  // Slots stand four columns apart, so slot s is at 18 + 4s: 22 for slot 1 and 54 for slot 9.
  EXPECT_EQ(SlotColumn(1), 22) << "under the digit 1";
  EXPECT_EQ(SlotColumn(9), 54) << "under the digit 9";
  EXPECT_TRUE(PegAt(1, 6));
  EXPECT_FALSE(PegAt(2, 6));
  // The lean points to slot 5 from either side: right (1) from slot 2, left (-1) from slot 8, and
  // nowhere from slot 5 itself.
  EXPECT_EQ(Lean(2), 1);
  EXPECT_EQ(Lean(5), 0);
  EXPECT_EQ(Lean(8), -1);
}

// Seven left bounces at slot 1 leave the slot at 1 but bring the run to 7. The first bounce the
// other way starts a new run at 1, not 0. A bounce of 0 neither lengthens nor resets the run.
TEST(PlinkoRules, AChipAgainstTheWallStaysButTheBounceStillCountsForTheRun) {
  Chip chip{1};
  for (int i = 0; i < 7; ++i) chip.Bounce(-1);
  EXPECT_EQ(chip.Slot, 1);
  EXPECT_EQ(chip.Run, 7);
  chip.Bounce(1);
  EXPECT_EQ(chip.Run, 1);
  chip.Bounce(0);
  chip.Bounce(0);
  EXPECT_EQ(chip.Run, 1) << "a lean of 0 never makes a run";
}

// A chip's fall as the game draws it.
Chip Fall(common::Random& r, int slot, int luck) {
  // The draw is taken even at luck 0, where it can't succeed, because the game takes it too. Luck
  // 10 makes it succeed for draws 0 to 59.
  bool lucky = r.Below(100) < 6 * luck;
  Chip chip{slot};
  for (int row = kTopRow; row <= kBottomRow; ++row) {
    int bounce;
    // A lucky chip takes no draw on the lean row, so the rows below it use draws one place earlier
    // than an unlucky chip would.
    if (lucky && row == kLeanRow) {
      bounce = Lean(chip.Slot);
      lucky = false;
    } else {
      bounce = r.Below(2) == 0 ? -1 : 1;
    }
    chip.Bounce(bounce);
  }
  return chip;
}

class PlinkoGame : public BacklotTest {
 protected:
  int Play() { return PlinkoDrop(session); }
};

TEST_F(PlinkoGame, ThreeChipsPlayedWhole) {
  const int slots[] = {3, 6, 9};
  // Long runs and jackpots are ruled out because they bring the egg and the stub into play, and
  // this script holds only the slot keys. The three falls share one generator, each starting where
  // the last one stopped.
  const uint64_t seed = SeedWhere([&](common::Random& r) {
    for (int slot : slots) {
      const Chip c = Fall(r, slot, 0);
      if (c.Run >= kEggRun || SlotValue(c.Slot) == kJackpot) return false;
    }
    return true;
  });
  common::Random twin(seed);
  int expected = 0;
  for (int slot : slots) expected += SlotValue(Fall(twin, slot, 0).Slot);
  random.Seed(seed);
  // The x is no slot and is passed over, but it still counts as a key read, so key 3, counting
  // from 0, is the 9 that drops the third chip.
  Press("x369");
  EXPECT_EQ(Play(), expected);
  EXPECT_TRUE(terminal.ScriptDone());
  const VirtualScreen s = ScreenAtKey(3);
  EXPECT_EQ(s.Text(22, 5, 33), "1   2   3   4   5   6   7   8   9");
  EXPECT_EQ(s.Cp437At(22, 6), 250);
  EXPECT_EQ(s.Fg(22, 6), 8);
  EXPECT_EQ(s.Char(26, 6), U' ');
  EXPECT_EQ(s.Cp437At(26, 7), 250);
  EXPECT_EQ(s.Cp437At(20, 15), 205);
  EXPECT_EQ(s.Cp437At(57, 15), 205);
  EXPECT_EQ(s.Text(38, 16, 3), "500");
  EXPECT_EQ(s.Fg(38, 16), 14);
  EXPECT_EQ(s.Text(4, 18, 29), "Drop from which slot?  [1-9] ");
  EXPECT_EQ(s.Fg(4, 18), 11);
  EXPECT_EQ(s.Text(4, 3, 9), "Chip 3 of");
  // Each chip pauses 150 ms on each of its nine rows, 3 x 9 = 27, and 1400 ms once where it lands.
  EXPECT_EQ(PausesOf(150).size(), 27u);
  EXPECT_EQ(PausesOf(1400).size(), 3u);
}

// The chip drops under the digit chosen and lands over the value it scores, for every slot it
// can land in.
TEST_F(PlinkoGame, TheChipDropsUnderItsDigitAndLandsOverItsValue) {
  const char* const values[] = {"0", "10", "50", "100", "500", "100", "50", "10", "0"};
  for (int landing = 1; landing <= kSlots; ++landing) {
    BacklotBench bench(kSeed);
    bench.AttachCaller();
    LoadBacklotPlayer(bench.session, "Pat");
    // At luck 0 a chip takes nine steps of one slot, so away from the walls it ends an odd number
    // of slots from its start. A neighbouring slot is therefore easy to reach: from 4 to 5 takes
    // five steps right and four left.
    const int from = landing == 1 ? 2 : landing - 1;
    bench.random.Seed(SeedWhere([&](common::Random& r) {
      const Chip c = Fall(r, from, 0);
      return c.Slot == landing && c.Run < kEggRun;
    }));
    bench.Press(std::to_string(from) + "q");
    PlinkoDrop(bench.session);

    const VirtualScreen top = bench.ScreenAtPause(150);
    EXPECT_EQ(top.Text(SlotColumn(from), 6, 1), "o");
    EXPECT_EQ(top.Text(SlotColumn(from), 5, 1), std::to_string(from)) << "under its digit";
    const VirtualScreen end = bench.ScreenAtPause(1400);
    const int column = SlotColumn(landing);
    EXPECT_EQ(end.Text(column, 15, 1), "o") << "slot " << landing;
    EXPECT_EQ(end.Fg(column, 15), 14);
    EXPECT_EQ(end.Text(column, 5, 1), std::to_string(landing));
    // The value under the chip: the number whose digits cover its column.
    const std::string value = values[landing - 1];
    const int size = static_cast<int>(value.size());
    // Values left of the middle end at the slot's column and the others begin there. For slot 4 at
    // column 34, "100" covers 32 to 34; for slot 5 at column 38, "500" covers 38 to 40.
    const int start = landing <= 4 ? column - size + 1 : column;
    EXPECT_EQ(end.Text(start, 16, size), value) << "slot " << landing;
    const std::string paid = landing == 5 ? "JACKPOT!  500!" : "Slot pays " + value + ".";
    EXPECT_EQ(end.Text(4, 18, static_cast<int>(paid.size())), paid) << "slot " << landing;
  }
}

TEST_F(PlinkoGame, SevenEqualBouncesInARowFindEggFourAndTheBoardComesBack) {
  const uint64_t seed = SeedWhere([](common::Random& r) { return Fall(r, 1, 0).Run >= kEggRun; });
  random.Seed(seed);
  // The 1 drops the chip, the e closes the egg screen and the q ends the game at the second chip,
  // which is why the redrawn board is looked up at key 2.
  Press("1eq");
  Play();
  EXPECT_EQ(session.player.EggFound[3], 1);
  const VirtualScreen s = ScreenAtKey(2);
  EXPECT_TRUE(s.Contains("Drop from which slot?")) << "redrawn after the egg screen";
  EXPECT_EQ(s.Text(4, 3, 18), "Chip 2 of 3   Scor");
  EXPECT_TRUE(ScreenAtKey(1).Contains("THE CROOKED CHIP"));
}

TEST_F(PlinkoGame, QAtTheSecondChipReturnsTheFirstChipsValue) {
  const uint64_t seed = SeedWhere([](common::Random& r) {
    const Chip c = Fall(r, 4, 0);
    return c.Run < kEggRun && SlotValue(c.Slot) != kJackpot;
  });
  common::Random twin(seed);
  random.Seed(seed);
  Press("4Q");
  EXPECT_EQ(Play(), SlotValue(Fall(twin, 4, 0).Slot));
}

TEST_F(PlinkoGame, StubsKeepCountingPastThreeAndPageThreeComesOnce) {
  const uint64_t seed = SeedWhere([](common::Random& r) {
    const Chip c = Fall(r, 4, 0);
    return c.Run < kEggRun && c.Slot == 5;
  });
  // The third stub: the stub scene and the page, then the board again.
  session.player.GoldenStubs = 2;
  random.Seed(seed);
  // The jackpot for the third stub adds two screens that each take a key: s for the stub scene and
  // p for the page. The q is then key 3, read at the board.
  Press("4spq");
  EXPECT_EQ(Play(), 500);
  EXPECT_EQ(session.player.GoldenStubs, 3);
  EXPECT_EQ(StoredPlayer().GoldenStubs, 3);
  EXPECT_EQ(session.player.LogPages, 0x04);
  EXPECT_TRUE(ScreenAtKey(1).Contains("The Plinko girl counts your stubs, twice, grinning."));
  EXPECT_TRUE(ScreenAtKey(2).Contains("A PAGE OF THE RINGMASTER'S LOG   (1 of 5)"));
  EXPECT_TRUE(ScreenAtKey(3).Contains("Drop from which slot?"));

  // The fourth: its message says 4, and nothing else happens.
  terminal.Mark();
  // The same seed gives the same fall into slot 5, so only the stub count differs from the first
  // game. The script has no keys for extra screens this time.
  random.Seed(seed);
  Press("4q");
  EXPECT_EQ(Play(), 500);
  const std::string fourth(terminal.SinceMark());
  EXPECT_EQ(Count(fourth, "JACKPOT!  500!  ...she tears you a GOLDEN STUB.  (4 of 3)"), 1);
  EXPECT_EQ(Count(fourth, "counts your stubs"), 0);
  EXPECT_EQ(StoredPlayer().GoldenStubs, 4);
}

TEST_F(PlinkoGame, ALuckyChipLeansToTheMiddleOnRowTen) {
  session.player.Luck = 10;
  const uint64_t seed = SeedWhere([](common::Random& r) { return r.Below(100) < 60; });
  common::Random twin(seed);
  const Chip expected = Fall(twin, 1, 10);
  random.Seed(seed);
  Press("1q");
  Play();
  const VirtualScreen landed = ScreenAtPause(1400);
  EXPECT_EQ(landed.Char(SlotColumn(expected.Slot), kFloorRow), U'o');
  EXPECT_EQ(landed.Fg(SlotColumn(expected.Slot), kFloorRow), 14);
  // Without the lean the same draws take another path: the lean is one bounce towards slot 5.
  common::Random plain(seed);
  // The rules alone don't promise different slots, since two paths can meet again. It holds for
  // the seed found, so a change to the draws or the search can upset this check.
  EXPECT_NE(Fall(plain, 1, 0).Slot, expected.Slot);
}

}  // namespace
}  // namespace backlot
