#pragma once
// The Mirror Grotto's three mazes as built: 13 rows of 37 cells each.
#include <array>
#include <string_view>

namespace island {

inline constexpr int kGrottoColumns = 37;
inline constexpr int kGrottoRows = 13;
inline constexpr int kGrottoMazes = 3;

using TGrottoMaze = std::array<std::string_view, kGrottoRows>;

// Cell codes: '#' rock, ' ' floor, 'S' start, 'X' way out, 'A'/'B' mirror pairs, 'O' black
// water, '%' the window into the memory room, 'E' the memory room's inside.
extern const std::array<TGrottoMaze, kGrottoMazes> kGrottoMazeTable;

}  // namespace island
