#pragma once
// The Fun House's three fixed mazes. '#' wall, ' ' floor, 'S' start, 'X' exit,
// '%' secret passage (walkable, drawn as wall), 'E' hidden room (walkable, drawn as wall).
#include <array>
#include <string_view>

namespace midway {

inline constexpr int kMazeRows = 13;
inline constexpr int kMazeColumns = 37;
inline constexpr int kMazeCount = 3;

using TMaze = std::array<std::string_view, kMazeRows>;

// Maze 1-3 (any other number gives maze 1).
const TMaze& MazeData(int maze);

}  // namespace midway
