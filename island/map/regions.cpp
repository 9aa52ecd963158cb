/*
 * Looks up the island's fixed data: each region's name, rock and booth, its cells, and its glints.
 * Other functions reach the grids through RegionGrid and CellAt, which turn the 1-based columns
 * and rows of the map into 0-based indexes. Nothing here changes while the game runs; the day's
 * glint is worked out from the day number each time.
 */
#include "island/map/regions.h"

#include "island/map/region_grids.h"

namespace island {
namespace {

// Indexed by region number, so the rows must keep the order of the Region enum.
constexpr std::array<TRegionInfo, kRegions> kRegionTable = {{
    {"THE FOG BANK", 176, 8, 0},
    {"GULL ROCKS", 178, 7, 0},
    {"THE LIGHTHOUSE", 219, 7, 5},
    {"THE MANOR", 219, 5, 0},
    {"THE BOARDWALK", 178, 6, 2},
    {"THE STRAND", 177, 14, 1},
    {"THE ORCHARD", 5, 2, 0},
    {"SONG HOLLOW", 178, 3, 0},
    {"THE TIDE POOLS", 247, 11, 3},
    {"THE SHIPWRECK", 178, 6, 4},
    {"THE WINTER QUARTERS", 219, 8, 0},
    {"THE MIRROR GROTTO", 178, 3, 6},
}};

bool ValidRegion(int region) { return region >= 0 && region < kRegions; }

}  // namespace

const TRegionInfo& RegionInfo(int region) {
  return kRegionTable[static_cast<size_t>(ValidRegion(region) ? region : 0)];
}

const TGrid& RegionGrid(int region) {
  return kRegionGrids[static_cast<size_t>(ValidRegion(region) ? region : 0)];
}

char CellAt(int region, int column, int row) {
  if (!ValidRegion(region) || column < 1 || column > kGridColumns || row < 1 || row > kGridRows) {
    return '#';
  }
  return RegionGrid(region)[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

int BoothOfRegion(int region) {
  const int booth = ValidRegion(region) ? RegionInfo(region).Booth : 0;
  // The fallback to 1 lets callers index Relit with booth - 1 without going below 0.
  return booth == 0 ? 1 : booth;
}

int GlintCount(int region) {
  if (!ValidRegion(region)) return 0;
  int count = 0;
  for (std::string_view row : RegionGrid(region)) {
    for (char cell : row) count += cell == '*' ? 1 : 0;
  }
  return count;
}

int TodayGlint(int region, int dayNumber) {
  const int count = GlintCount(region);
  if (count == 0) return -1;
  const int sum = dayNumber + region;
  // The second remainder keeps the result in range for a negative sum: with 3 glints, -2 % 3 is
  // -2, then -2 + 3 gives 1.
  return ((sum % count) + count) % count;
}

int GlintIndex(int region, int column, int row) {
  if (CellAt(region, column, row) != '*') return -1;
  int index = 0;
  for (int y = 1; y <= kGridRows; ++y) {
    for (int x = 1; x <= kGridColumns; ++x) {
      // Tested before counting, so the result is the number of glints ahead of this one and the
      // first is 0.
      if (y == row && x == column) return index;
      if (CellAt(region, x, y) == '*') ++index;
    }
  }
  return -1;
}

}  // namespace island
