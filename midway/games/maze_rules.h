#pragma once
// The Fun House's pure rules: which maze today, where the passage is, moves and looks of cells.
#include <cstdint>

#include "midway/games/maze_data.h"

namespace midway {

// A maze cell, 1-based as the maze table counts (row 1-13, column 1-37).
struct TMazeCell {
  int Row = 0;
  int Column = 0;
  bool operator==(const TMazeCell&) const = default;
};

inline constexpr TMazeCell kMazeStart{2, 2};
inline constexpr int kMazeSteps = 150;

// The same maze for every caller on a day: (stamp mod 3) + 1.
int MazeOfDay(int32_t stamp);
bool InsideMaze(TMazeCell cell);
// The cell's character; '#' outside the maze.
char MazeCellAt(const TMaze& maze, TMazeCell cell);
// The last '%' in row-major order; Row 0 when the maze has none.
TMazeCell FindSecretPassage(const TMaze& maze);
// The draft is felt within 3 cells (rows plus columns) of the passage.
bool NearPassage(TMazeCell at, TMazeCell passage);
// The cell one step away for W, A, S, D; at itself for any other key.
TMazeCell MazeTarget(TMazeCell at, uint8_t key);

struct TCellLook {
  uint8_t Glyph;
  int Colour;
};
// How a cell is drawn; secret passages show as a red "!" when secrets are shown (tour mode).
TCellLook MazeCellLook(char cell, bool showSecrets);
// Screen place of a cell.
inline int MazeScreenColumn(int column) { return column + 21; }
inline int MazeScreenRow(int row) { return row + 4; }

}  // namespace midway
