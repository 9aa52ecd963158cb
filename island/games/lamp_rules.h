#pragma once
// The Lamp Room's rules: the eight directions, the beam's cells and turn, ships and the score.
#include <array>
#include <string_view>

namespace island {

struct TDirection {
  std::string_view Name;
  int Column;  // the cell a ship from this direction is drawn beside
  int Row;
};

inline constexpr int kLampColumn = 40;
inline constexpr int kLampRow = 11;
inline constexpr int kShips = 8;
inline constexpr int kLampTickLimit = 501;
inline constexpr int kBeamDots = 5;
inline constexpr int kLampEgg = 6;
inline constexpr std::array<TDirection, 8> kDirections = {{
    {"N", 40, 5},
    {"NE", 52, 7},
    {"E", 56, 11},
    {"SE", 52, 15},
    {"S", 40, 17},
    {"SW", 28, 15},
    {"W", 24, 11},
    {"NW", 28, 7},
}};

struct TCell {
  int column;
  int row;
  bool operator==(const TCell&) const = default;
};

// Dot k (1..5) of the beam towards a direction: k sixths of the way from the lamp to the
// direction's cell, truncated towards zero.
inline constexpr TCell BeamDot(int direction, int k) {
  const TDirection& d = kDirections[static_cast<size_t>(direction)];
  return {kLampColumn + (d.Column - kLampColumn) * k / 6, kLampRow + (d.Row - kLampRow) * k / 6};
}
// The beam turns one direction on, either way round.
inline constexpr int TurnBeam(int beam, int turn) { return (beam + turn + 8) % 8; }
// A ship holds off the rocks for NERVE div 2 + 14 ticks.
inline constexpr int ShipTimer(int nerve) { return nerve / 2 + 14; }
// A press with the beam elsewhere still saves the ship on a roll of 0..99 below 2 x LUCK.
inline constexpr bool LuckyPress(int roll, int luck) { return roll < 2 * luck; }
// 15 a ship, and 30 more for all eight.
inline constexpr int LampScore(int saved) { return 15 * saved + (saved == kShips ? 30 : 0); }

}  // namespace island
