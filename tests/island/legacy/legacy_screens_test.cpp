/*
 * Checks what a caller sees of the marks others left: the rail of carvings, and the cache that a
 * newcomer receives at the start of a day. Carvings are put straight into the legacy text file,
 * while caches go through WriteLegacy under another caller's name. Pages are read back as they
 * stood at the first key.
 */
#include "island/legacy/legacy_screens.h"

#include <gtest/gtest.h>

#include "island/files/player_rules.h"
#include "island/legacy/legacy_store.h"
#include "island/shell/day_start.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

class RailTest : public CallerTest {
 protected:
  // Writes carvings 1 to n, oldest first, as the file grows in play, so carving n is the newest.
  void Carvings(int n) {
    std::string lines;
    for (int i = 1; i <= n; ++i) {
      lines += "RAIL|Carver Number " + std::to_string(i) + " of the coast|2026-09-01|line " +
               std::to_string(i) + "\n";
    }
    testfiles::WriteFile(LegacyTextPath(dir.path()), lines);
  }
};

TEST_F(RailTest, ThirteenCarvingsShowTheTwelveNewest) {
  Carvings(13);
  Press(" ");
  ShowRail(session);
  const testsupport::VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Cp437At(29, 1), 15);
  EXPECT_EQ(s.Text(31, 1, 19), "THE LIGHTHOUSE RAIL");
  EXPECT_EQ(s.Fg(31, 1), 15);
  EXPECT_EQ(s.Text(5, 2, 71),
            "iron, salt-pitted, and carved by everyone who ever settled the account:");
  EXPECT_EQ(s.Fg(5, 2), 8);
  // The name is cut to 18 characters and a blank, filling columns 4 to 22 so that the words can
  // start at 23.
  EXPECT_EQ(s.Text(4, 4, 19), "Carver Number 13 o ");
  EXPECT_EQ(s.Fg(4, 4), 14);
  EXPECT_EQ(s.Text(23, 4, 9), "\"line 13\"");
  EXPECT_EQ(s.Fg(23, 4), 7);
  // Twelve rows from row 4 end at row 15, which holds carving 13 - 11 = 2. Carving 1 drops off,
  // and row 16 gives the full count.
  EXPECT_EQ(s.Text(23, 15, 8), "\"line 2\"");
  EXPECT_FALSE(s.Contains("\"line 1\""));
  EXPECT_EQ(s.Text(18, 16, 45), "(the latest twelve of 13.  the rail is long.)");
  EXPECT_EQ(s.Fg(18, 16), 8);
  EXPECT_EQ(s.Text(32, 19, 17), "- press any key -");
}

TEST_F(RailTest, NoCarvingsNoScreen) {
  ShowRail(session);
  EXPECT_TRUE(terminal.Output().empty());
}

TEST_F(RailTest, AnotherCallersWordsAreShownLiterally) {
  testfiles::WriteFile(LegacyTextPath(dir.path()), "RAIL|Ann|x|say |0Chello\n");
  Press(" ");
  ShowRail(session);
  const testsupport::VirtualScreen s = ScreenAtKey(0);
  // The bar sequence must come out as plain characters and not act as a colour code.
  EXPECT_EQ(s.Text(23, 4, 14), "\"say |0Chello\"");
  EXPECT_FALSE(s.Contains("(the latest"));
}

TEST_F(RailTest, ACacheOnANewcomersDayStart) {
  session.player.Name = "Ann";
  // The cache is left under Ann's name because callers are never given their own.
  WriteLegacy(session, kLeftCache, 0, "");
  session.player.Name = "Pat";
  Press(" ");
  DayStart(session);
  const testsupport::VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Cp437At(8, 6), 201);
  EXPECT_EQ(s.Fg(8, 6), 14);
  EXPECT_EQ(s.Text(30, 8, 22), "* A CASTAWAY'S CACHE *");
  EXPECT_EQ(s.Fg(30, 8), 15);
  EXPECT_TRUE(s.Contains("\"Somebody was here before you.  Somebody kind.\""));
  EXPECT_EQ(s.Text(38, 14, 5), "- Ann");
  EXPECT_EQ(s.Fg(38, 14), 11);
  EXPECT_EQ(s.Text(18, 15, 46), "(+12 doubloons, a proper kettle for your camp)");
  EXPECT_EQ(s.Text(32, 20, 17), "- press any key -");
  EXPECT_EQ(session.player.Doubloons, 12);
  EXPECT_TRUE(HasPocket(StoredPlayers()[0], kCastawaysCache));
  EXPECT_TRUE(HasPocket(StoredPlayers()[0], kProperKettle));
}

TEST_F(RailTest, NoCacheAfterTheFirstEightDays) {
  session.player.Name = "Ann";
  WriteLegacy(session, kLeftCache, 0, "");
  session.player.Name = "Pat";
  // August 27 to September 4 is exactly eight days, the first day count that gets no cache.
  session.player.FirstDate = 20260827;  // eight days ashore
  DayStart(session);
  EXPECT_FALSE(HasPocket(session.player, kCastawaysCache));
}

}  // namespace
}  // namespace island
