#pragma once
// Driftwood Striker's rules: how high the puck climbs and what a swing counts.

namespace island {

inline constexpr int kStrikerSwings = 3;
inline constexpr int kStrikerRailTop = 7;      // the row labelled 100
inline constexpr int kStrikerRailBottom = 16;  // the row labelled 10
inline constexpr int kStrikerRailColumn = 38;
inline constexpr int kStrikerSlipBelow = 15;   // a swing this weak may be saved by luck
inline constexpr int kStrikerSavedPower = 40;  // what a saved swing becomes

// The height label of a rail row: 100 on row 7 down to 10 on row 16.
inline constexpr int StrikerRowLabel(int row) { return (17 - row) * 10; }
// The highest row the puck reaches: 16 - power div 10, never above row 7.
inline constexpr int PuckTopRow(int power) {
  const int top = kStrikerRailBottom - power / 10;
  return top < kStrikerRailTop ? kStrikerRailTop : top;
}
// 98 and 99 ring the bell as well as 100.
inline constexpr bool RingsBell(int power) { return power >= 98; }
// What a swing counts towards the best: 100 for the bell, else the power.
inline constexpr int SwingCounts(int power) { return RingsBell(power) ? 100 : power; }

}  // namespace island
