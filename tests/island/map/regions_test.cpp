// The island's regions and grids as data: shape, the booths and glints they hold.
#include "island/map/regions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace island {
namespace {

// Checks the island's map data: the shape and alphabet of the grids, the table of names, booths
// and glints, and the lookups built on them. Other code addresses cells by column and row from 1,
// so a row of the wrong length would shift what every lookup finds.
TEST(Regions, EveryGridIsThirteenRowsOfThirtySevenKnownCells) {
  const std::string known = "#~ *=XRBCJGFKMNSWHT123";
  for (int region = 0; region < kRegions; ++region) {
    for (std::string_view row : RegionGrid(region)) {
      ASSERT_EQ(row.size(), 37u) << RegionName(region);
      for (char cell : row) EXPECT_NE(known.find(cell), std::string::npos) << RegionName(region);
    }
  }
}

TEST(Regions, TableNamesBoothsAndGlints) {
  const struct {
    int region;
    std::string_view name;
    int booth, glints;
  } cases[] = {
      {0, "THE FOG BANK", 1, 1},         {1, "GULL ROCKS", 1, 2},
      {2, "THE LIGHTHOUSE", 5, 0},       {3, "THE MANOR", 1, 0},
      {4, "THE BOARDWALK", 2, 2},        {5, "THE STRAND", 1, 3},
      {6, "THE ORCHARD", 1, 2},          {7, "SONG HOLLOW", 1, 1},
      {8, "THE TIDE POOLS", 3, 2},       {9, "THE SHIPWRECK", 4, 2},
      {10, "THE WINTER QUARTERS", 1, 0}, {11, "THE MIRROR GROTTO", 6, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RegionName(c.region), c.name);
    // Regions without a booth also answer 1, as THE FOG BANK does, so a 1 alone does not prove
    // that a booth is there; the 'B' cell counted below does.
    EXPECT_EQ(BoothOfRegion(c.region), c.booth) << c.name;
    EXPECT_EQ(GlintCount(c.region), c.glints) << c.name;
  }
  // A booth region holds exactly one B.
  for (int region : {2, 4, 5, 8, 9, 11}) {
    int booths = 0;
    for (std::string_view row : RegionGrid(region))
      booths += static_cast<int>(std::count(row.begin(), row.end(), 'B'));
    EXPECT_EQ(booths, 1) << RegionName(region);
  }
}

TEST(Regions, CellsAreAddressedColumnThenRowFromOne) {
  EXPECT_EQ(CellAt(kStrand, 19, 8), 'C');
  EXPECT_EQ(CellAt(kStrand, 16, 10), 'B');
  EXPECT_EQ(CellAt(kFogBank, 13, 7), 'F');
  EXPECT_EQ(CellAt(kFogBank, 19, 13), '=');
  EXPECT_EQ(CellAt(kMirrorGrotto, 13, 7), 'X');
  EXPECT_EQ(CellAt(kLighthouse, 19, 13), 'R');
  EXPECT_EQ(CellAt(kStrand, 0, 8), '#') << "off the grid";
  EXPECT_EQ(CellAt(kStrand, 38, 8), '#');
  EXPECT_EQ(CellAt(kStrand, 18, 14), '#');
  // Regions run from 0 to 11, so 12 is the first number outside and reads as rock.
  EXPECT_EQ(CellAt(12, 18, 8), '#') << "no such region";
}

TEST(Regions, TodaysGlintMovesDayByDay) {
  constexpr int kFourthOfSeptember2026 = 46269;
  EXPECT_EQ(TodayGlint(kStrand, kFourthOfSeptember2026), 2);
  // Reading order goes row by row: 9,7 is 0, 33,7 is 1 and 15,12 is 2. A cell that holds no glint
  // gives -1.
  EXPECT_EQ(GlintIndex(kStrand, 15, 12), 2) << "the third * in reading order";
  EXPECT_EQ(GlintIndex(kStrand, 9, 7), 0);
  EXPECT_EQ(GlintIndex(kStrand, 33, 7), 1);
  EXPECT_EQ(GlintIndex(kStrand, 18, 8), -1);
  // THE STRAND has three glints, so the day after index 2 comes round to 0.
  EXPECT_EQ(TodayGlint(kStrand, kFourthOfSeptember2026 + 1), 0);
  EXPECT_EQ(TodayGlint(kManor, kFourthOfSeptember2026), -1) << "no glints";
  EXPECT_EQ(TodayGlint(kFogBank, kFourthOfSeptember2026), 0);
}

}  // namespace
}  // namespace island
