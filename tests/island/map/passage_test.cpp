// Where the caller may stand, and where each edge of a region leads.
#include "island/map/passage.h"

#include <gtest/gtest.h>

namespace island {
namespace {

// Checks the two questions behind a step: whether a cell can be stood on, and where leaving a
// region by one of its edges leads. Tide is 0 for low, 1 for slack and 2 for high, and the last
// flag says whether the rockslide has been shifted. The final test joins both questions by finding
// the open edge cells of every region and following each to its neighbour.
TEST(Passage, TideAndRockslideDecideTheirCells) {
  const struct {
    char cell;
    int tide;
    bool shifted, passable;
  } cases[] = {
      {'#', 0, true, false},  {'~', 2, true, false},  {' ', 1, false, true}, {'=', 0, false, false},
      {'=', 1, false, false}, {'=', 2, false, true},  {'X', 0, false, true}, {'X', 1, false, false},
      {'X', 2, false, false}, {'R', 1, false, false}, {'R', 1, true, true},  {'B', 2, false, true},
      {'F', 0, false, true},  {'*', 0, false, true},  {'1', 0, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CellPassable(c.cell, c.tide, c.shifted), c.passable)
        << "'" << c.cell << "' tide " << c.tide << " shifted " << c.shifted;
  }
  // Columns and rows count from 1, so 0 is off the grid, as is region -1. The last line tries the
  // same cell, 18,8, with everything in range.
  EXPECT_FALSE(IsPassable(kStrand, 0, 8, 1, false));
  EXPECT_FALSE(IsPassable(kStrand, 18, 0, 1, false));
  EXPECT_FALSE(IsPassable(-1, 18, 8, 1, false));
  EXPECT_TRUE(IsPassable(kStrand, 18, 8, 1, false));
}

TEST(Passage, EdgesLeadToTheNeighbourKeepingTheOtherCoordinate) {
  // Going up from row 1 lands on row 13 of the neighbour with column 19 kept; sideways, column 1
  // leads to column 37 and the row is kept.
  EXPECT_EQ(EdgeTarget(kBoardwalk, 'W', 19, 1), (TPlace{kFogBank, 19, 13}));
  EXPECT_EQ(EdgeTarget(kStrand, 'S', 19, 13), (TPlace{kShipwreck, 19, 1}));
  EXPECT_EQ(EdgeTarget(kStrand, 'A', 1, 7), (TPlace{kBoardwalk, 37, 7}));
  EXPECT_EQ(EdgeTarget(kStrand, 'D', 37, 7), (TPlace{kOrchard, 1, 7}));
  EXPECT_EQ(EdgeTarget(kManor, 'D', 37, 7), std::nullopt) << "open sea east";
  EXPECT_EQ(EdgeTarget(kFogBank, 'W', 5, 1), std::nullopt);
  EXPECT_EQ(EdgeTarget(kTidePools, 'A', 1, 5), std::nullopt);
  EXPECT_EQ(EdgeTarget(kMirrorGrotto, 'S', 5, 13), std::nullopt);
  EXPECT_EQ(EdgeTarget(kStrand, 'Q', 5, 13), std::nullopt);
}

TEST(Passage, FogSetsDownOnItsTwoFixedOpenCells) {
  EXPECT_EQ(FogTurnPlace(kBoardwalk), (TPlace{kGullRocks, 1, 7}));
  EXPECT_EQ(FogTurnPlace(kGullRocks), (TPlace{kBoardwalk, 19, 1}));
  EXPECT_TRUE(IsPassable(kGullRocks, 1, 7, 2, false));
  EXPECT_TRUE(IsPassable(kBoardwalk, 19, 1, 2, false));
}

// Every opening on an edge meets an opening on the neighbour's facing edge, except where the
// island ends.
TEST(Passage, EveryOpeningOnAnEdgeMeetsOneOnTheOtherSide) {
  int crossings = 0;
  for (int region = 0; region < kRegions; ++region) {
    for (int i = 1; i <= 37; ++i) {
      const struct {
        char key;
        int column, row;
      } edges[] = {{'W', i, 1}, {'S', i, 13}, {'A', 1, i}, {'D', 37, i}};
      for (const auto& e : edges) {
        // One counter serves all four edges, so it runs to 37 and the side edges skip rows past
        // 13. Tide 2 with the slide shifted opens both '=' and 'R'.
        if (e.row > 13 || !IsPassable(region, e.column, e.row, 2, true)) continue;
        const auto target = EdgeTarget(region, e.key, e.column, e.row);
        if (!target) continue;
        ++crossings;
        // CellAt answers '#' for places off the grid as well, so a target outside the neighbour's
        // grid fails here too.
        EXPECT_NE(CellAt(target->Region, target->Column, target->Row), '#')
            << RegionName(region) << " " << e.key << " at " << e.column << "," << e.row;
      }
    }
  }
  EXPECT_EQ(crossings, 30) << "15 passages, each walked both ways";
}

}  // namespace
}  // namespace island
