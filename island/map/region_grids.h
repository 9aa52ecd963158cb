#pragma once
// The grids' data, kept apart from the rules that read them.
#include <array>

#include "island/files/player_record.h"
#include "island/map/regions.h"

namespace island {

extern const std::array<TGrid, kRegions> kRegionGrids;

}  // namespace island
