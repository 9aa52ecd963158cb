#pragma once
// Plinko's rules: the slots and their values, the pegs, a chip's bounce and its run.
namespace backlot::plinko {

inline constexpr int kChips = 3;
inline constexpr int kSlots = 9;
inline constexpr int kTopRow = 6, kBottomRow = 14, kFloorRow = 15;
inline constexpr int kLeanRow = 10;  // where a lucky chip leans to the middle
inline constexpr int kJackpot = 500;
inline constexpr int kEggRun = 7;

int SlotValue(int slot);        // slots 1..9: 0 10 50 100 500 100 50 10 0
int SlotColumn(int slot);       // under the slot's digit, over its value: 4s + 18
bool PegAt(int slot, int row);  // a peg under the chip's column on that row
int Lean(int slot);             // a lucky bounce: towards slot 5

// A chip's path: the slot, and the run of equal bounces (a wall keeps the slot, not the run).
struct Chip {
  int Slot;
  int Run = 0;
  int Last = 0;
  void Bounce(int direction);
};

}  // namespace backlot::plinko
