#pragma once
// Where the caller may stand and where a step off a region's edge leads: pure rules of the map.
#include <optional>

#include "island/map/regions.h"

namespace island {

// Whether a cell letter may be stood on now: rock and water never, the plank only at high
// tide, the cave mouth only at low tide, the rockslide once shifted, everything else always.
// Tides as the calendar numbers them: 0 low, 1 slack, 2 high.
bool CellPassable(char cell, int tide, bool rockslideShifted);
// The same for the cell of a region; false off the grid.
bool IsPassable(int region, int column, int row, int tide, bool rockslideShifted);

struct TPlace {
  int Region = 0;
  int Column = 0;
  int Row = 0;
  bool operator==(const TPlace&) const = default;
};

// The cell one step over the edge of the region for key W, A, S or D (the other coordinate
// kept), or none where the island ends ("Open sea").
std::optional<TPlace> EdgeTarget(int region, char key, int column, int row);

// Where the fog sets down a caller it turns around: GULL ROCKS at 1,7 when they were heading
// for THE BOARDWALK, otherwise THE BOARDWALK at 19,1.
TPlace FogTurnPlace(int targetRegion);

}  // namespace island
