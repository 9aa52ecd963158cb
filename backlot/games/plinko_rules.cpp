/*
 * Works out a Plinko chip's path and pay by arithmetic on slots 1 to 9, with no drawing or random
 * draws.
 */
#include "backlot/games/plinko_rules.h"

#include <algorithm>
#include <array>

namespace backlot::plinko {

int SlotValue(int slot) {
  static constexpr std::array<int, kSlots> kValues = {0, 10, 50, 100, 500, 100, 50, 10, 0};
  return kValues.at(static_cast<size_t>(slot - 1));
}

int SlotColumn(int slot) { return 4 * slot + 18; }

bool PegAt(int slot, int row) { return (slot - 1 + row) % 2 == 0; }

int Lean(int slot) { return slot < 5 ? 1 : slot > 5 ? -1 : 0; }

void Chip::Bounce(int direction) {
  Slot = std::clamp(Slot + direction, 1, kSlots);
  // Directions 1, 1, -1 give runs of 1, 2, 1; a lean of 0 also starts again at 1.
  Run = direction != 0 && direction == Last ? Run + 1 : 1;
  Last = direction;
}

}  // namespace backlot::plinko
