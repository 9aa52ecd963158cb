// What every island booth game shares: the header, the legacy line, the power meter, the
// daily luck save.
#include "island/booths/booth_pieces.h"

#include <gtest/gtest.h>

#include "island/files/player_rules.h"
#include "island/legacy/legacy_record.h"
#include "island/legacy/legacy_store.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

// levels[k] is the reading after k + 1 steps. Twenty-five steps of 4 reach 100 at index 24,
// twenty-five more come back to 0 at index 49, and the last two ticks show the climb starting
// again.
TEST(PowerMeterSteps, UpByFourToAHundredThenDownAndUpAgain) {
  TMeter meter;
  std::vector<int> levels;
  for (int tick = 0; tick < 52; ++tick) {
    StepMeter(meter);
    levels.push_back(meter.Level);
  }
  EXPECT_EQ(levels[0], 4);
  EXPECT_EQ(levels[24], 100);
  EXPECT_EQ(levels[25], 96);
  EXPECT_EQ(levels[48], 4);
  EXPECT_EQ(levels[49], 0);
  EXPECT_EQ(levels[50], 4);
}

class BoothPieces : public CallerTest {};

TEST_F(BoothPieces, TheMeterLeftAloneStopsAfterSixHundredTicks) {
  // NERVE 5 lengthens the 30 ms base delay to 35 ms a tick. quit starts true, so the check below
  // also proves that the call clears it.
  session.player.Nerve = 5;
  const int64_t start = clock.NowMs();
  bool quit = true;
  const int level = RunPowerMeter(session, 12, 30, true, quit);
  EXPECT_FALSE(quit);
  // 600 ticks: 12 sweeps of 50 ticks end back at 0.
  EXPECT_EQ(level, 0);
  EXPECT_EQ(clock.NowMs() - start, 600 * 35) << "each tick waits the base delay plus NERVE";
  const auto s = Screen();
  // The label fills columns 4 to 10 and the closing bracket stands at 37, leaving cells 11 to 36.
  // The last cell holds "!" even with the level at 0.
  EXPECT_EQ(s.Text(4, 12, 7), "POWER [");
  EXPECT_EQ(s.Text(37, 12, 1), "]");
  EXPECT_EQ(s.Text(36, 12, 1), "!");
  EXPECT_EQ(s.Fg(36, 12), 12);
  EXPECT_EQ(s.Cp437At(11, 12), 250);
  EXPECT_EQ(s.Fg(11, 12), 8);
}

TEST_F(BoothPieces, SpaceStopsTheMeterWhereItIs) {
  // The key lands at 305 ms, after the draw at 300 ms. That is the eleventh, so the level is 11 *
  // 4 = 44 and eleven cells, 11 to 21, are filled.
  terminal.KeyAt(clock.NowMs() + 10 * 30 + 5, " ");
  bool quit = false;
  const int level = RunPowerMeter(session, 12, 30, true, quit);
  EXPECT_EQ(level, 44) << "the eleventh tick was on the screen";
  const auto s = Screen();
  EXPECT_EQ(s.Cp437At(21, 12), 219);
  EXPECT_EQ(s.Fg(21, 12), 14);
  EXPECT_EQ(s.Cp437At(22, 12), 250);
}

TEST_F(BoothPieces, QQuitsOnlyWhereAllowed) {
  terminal.KeyAfter(10, "q");
  bool quit = false;
  EXPECT_EQ(RunPowerMeter(session, 12, 30, true, quit), 0);
  EXPECT_TRUE(quit);
  // quit is still true from the first run. With quitting off, the q at 10 ms is passed over, the
  // space at 100 ms stops the meter, and quit must come back false.
  terminal.KeyAfter(10, "q");
  terminal.KeyAfter(100, " ");
  EXPECT_GT(RunPowerMeter(session, 12, 30, false, quit), 0);
  EXPECT_FALSE(quit);
}

TEST_F(BoothPieces, TheLuckSaveComesOnceADay) {
  session.player.Luck = 0;
  EXPECT_FALSE(TryLuckSave(session)) << "no luck, no save";
  session.player.Luck = 25;  // 100 %
  EXPECT_TRUE(TryLuckSave(session));
  EXPECT_TRUE(DoneToday(StoredPlayers()[0], kLuckBonus));
  EXPECT_FALSE(TryLuckSave(session));
}

TEST_F(BoothPieces, HeaderAndNoLegacyLineWithoutAName) {
  session.player.TicketsUsed = 2;
  session.player.Charm = 4;
  DrawBoothHeader(session, "THE SHELL GAME");
  DrawBoothLegacyLine(session, 2);
  const auto s = Screen();
  const auto title = s.Find("THE SHELL GAME");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->row, 1);
  EXPECT_EQ(s.Cp437At(title->column - 2, 1), 15);
  EXPECT_EQ(s.Fg(title->column, 1), 14);
  EXPECT_EQ(s.Text(3, 2, 21), "tickets left today: 6");
  EXPECT_EQ(s.Fg(3, 2), 11);
  EXPECT_EQ(s.Text(42, 2, 8), "CHARM  4");
  EXPECT_EQ(s.Row(3), std::string(80, ' '));
}

TEST_F(BoothPieces, TheLegacyLineNamesTheBoothAndWhoRelitIt) {
  // The name is stored in lower case and is too long. The line shows it in capitals, cut to 24
  // characters.
  WriteLegacy(session, kNamedBooth, 2, "lucky pearl of the western boardwalk");
  DrawBoothHeader(session, "THE SHELL GAME");
  DrawBoothLegacyLine(session, 2);
  // Booth 3 has no name on record, so this call must leave the line of booth 2 on row 3 alone.
  DrawBoothLegacyLine(session, 3);
  const auto s = Screen();
  const std::string line = "\"THE LUCKY PEARL OF THE W\" - relit by Pat";
  const auto at = s.Find(line);
  ASSERT_TRUE(at) << s.Dump();
  EXPECT_EQ(at->row, 3);
  EXPECT_EQ(at->column, (80 - static_cast<int>(line.size())) / 2 + 1);
  EXPECT_EQ(s.Fg(at->column, 3), 6);
}

}  // namespace
}  // namespace island
