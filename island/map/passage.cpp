/*
 * Decides from its arguments and the fixed grids alone whether a cell is open and which cell lies
 * beyond an edge. EdgeTarget does not test the cell it names, so CrossEdge asks IsPassable about
 * it before entering.
 */
#include "island/map/passage.h"

#include "island/shell/calendar.h"

namespace island {

bool CellPassable(char cell, int tide, bool rockslideShifted) {
  switch (cell) {
    case '#':
    case '~':
      return false;
    case '=':
      // At slack tide (1) both the plank and the cave mouth are closed.
      return tide == kHighTide;
    case 'X':
      return tide == kLowTide;
    case 'R':
      return rockslideShifted;
    default:
      return true;
  }
}

bool IsPassable(int region, int column, int row, int tide, bool rockslideShifted) {
  if (region < 0 || region >= kRegions || column < 1 || column > kGridColumns || row < 1 ||
      row > kGridRows) {
    return false;
  }
  return CellPassable(CellAt(region, column, row), tide, rockslideShifted);
}

std::optional<TPlace> EdgeTarget(int region, char key, int column, int row) {
  // Region 5 splits into x 1, y 1: W leads to region 1 at row 13, D to region 6 at column 1.
  const int regionX = region % kRegionColumns;
  const int regionY = region / kRegionColumns;
  switch (key) {
    case 'W':
      if (regionY > 0) return TPlace{region - kRegionColumns, column, kGridRows};
      break;
    case 'S':
      if (regionY < kRegionRows - 1) return TPlace{region + kRegionColumns, column, 1};
      break;
    case 'A':
      if (regionX > 0) return TPlace{region - 1, kGridColumns, row};
      break;
    case 'D':
      if (regionX < kRegionColumns - 1) return TPlace{region + 1, 1, row};
      break;
    default:
      break;
  }
  return std::nullopt;
}

TPlace FogTurnPlace(int targetRegion) {
  // CrossEdge enters these cells without asking IsPassable, so they must stay open in the grids.
  if (targetRegion == kBoardwalk) return {kGullRocks, 1, 7};
  return {kBoardwalk, 19, 1};
}

}  // namespace island
