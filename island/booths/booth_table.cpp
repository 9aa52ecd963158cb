/*
 * Holds the fixed facts of the six booths in one constant table and looks them up by booth number.
 */
#include "island/booths/booth_table.h"

#include <array>

namespace island {
namespace {

// Row order is booth number, and each row follows the field order of TBoothInfo; Crab Derby, booth
// 3, costs 2 tickets and wins at 100.
constexpr std::array<TBoothInfo, kBooths> kBoothTable = {{
    {"DRIFTWOOD STRIKER", "Driftwood Striker", "Striker", 5, -1, 1, 85},
    {"THE SHELL GAME", "Shell Game", "Shell Game", 4, kBlackPearl, 2, 60},
    {"CRAB DERBY", "Crab Derby", "Crab Derby", 8, kLaneBoards, 2, 100},
    {"BOTTLE FISHING", "Bottle Fishing", "Fishing", 9, kDriftwoodPole, 2, 70},
    {"THE LAMP ROOM", "Lamp Room", "Lamp Room", 2, kLampOil, 3, 90},
    {"THE MIRROR GROTTO", "Mirror Grotto", "Grotto", 11, -1, 3, 1},
}};

}  // namespace

const TBoothInfo& BoothInfo(int booth) {
  return kBoothTable[static_cast<size_t>(booth >= 1 && booth <= kBooths ? booth - 1 : 0)];
}

}  // namespace island
