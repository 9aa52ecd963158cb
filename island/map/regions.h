#pragma once
// The island's twelve regions (4 wide, 3 high) and their grids of 13 rows by 37 columns.
#include <array>
#include <cstdint>
#include <string_view>

#include "island/files/player_record.h"

namespace island {

inline constexpr int kRegionColumns = 4;
inline constexpr int kRegionRows = 3;
inline constexpr int kGridColumns = 37;
inline constexpr int kGridRows = 13;

// Region numbers: column + 4 x row.
enum Region : int {
  kFogBank = 0,
  kGullRocks = 1,
  kLighthouse = 2,
  kManor = 3,
  kBoardwalk = 4,
  kStrand = 5,
  kOrchard = 6,
  kSongHollow = 7,
  kTidePools = 8,
  kShipwreck = 9,
  kWinterQuarters = 10,
  kMirrorGrotto = 11,
};

struct TRegionInfo {
  std::string_view Name;
  uint8_t RockGlyph;  // code page 437
  int RockColour;
  int Booth;  // 0: none
};

using TGrid = std::array<std::string_view, kGridRows>;

// Region 0..11.
const TRegionInfo& RegionInfo(int region);
const TGrid& RegionGrid(int region);
inline std::string_view RegionName(int region) { return RegionInfo(region).Name; }
inline int RegionOf(int regionX, int regionY) { return regionX + kRegionColumns * regionY; }

// The cell letter at (column 1..37, row 1..13); '#' off the grid or for a region outside 0..11.
char CellAt(int region, int column, int row);
// The booth of the region (the first of booths 1..6 placed there), or 1 when there is none.
int BoothOfRegion(int region);

// Glints: the '*' cells of a region, numbered in reading order.
int GlintCount(int region);
// (day number + region) mod GlintCount, or -1 for a region without glints.
int TodayGlint(int region, int dayNumber);
// The number of the glint at the cell, -1 when it is not a '*'.
int GlintIndex(int region, int column, int row);

}  // namespace island
