/*
 * Answers questions about the maze table without changing it or drawing. Positions count from 1,
 * and the cell lookup takes one off for the table and treats what lies outside as rock, so the
 * searches and the move rules read cells through it. A move is only classified: the caller applies
 * the result.
 */
#include "island/games/grotto_rules.h"

#include <cstdlib>

namespace island {

int GrottoMazeOfDay(int32_t islandDay) {
  const int32_t turn = islandDay / 3 % kGrottoMazes;
  // Day 7 gives 7 / 3 = 2, so maze 3. Division rounds towards zero and the remainder keeps the
  // sign, so day -4 gives -1, lifted to 2, again maze 3.
  return static_cast<int>(turn < 0 ? turn + kGrottoMazes : turn) + 1;
}

char GrottoCell(int maze, TMazePos at) {
  if (maze < 1 || maze > kGrottoMazes || at.column < 1 || at.column > kGrottoColumns ||
      at.row < 1 || at.row > kGrottoRows) {
    return '#';
  }
  return kGrottoMazeTable[static_cast<size_t>(maze - 1)][static_cast<size_t>(at.row - 1)]
                         [static_cast<size_t>(at.column - 1)];
}

TMazePos FindGrottoCell(int maze, char code) {
  for (int row = 1; row <= kGrottoRows; ++row) {
    for (int column = 1; column <= kGrottoColumns; ++column) {
      if (GrottoCell(maze, {column, row}) == code) return {column, row};
    }
  }
  return kGrottoStart;
}

TMazePos MirrorTwin(int maze, TMazePos mirror) {
  const char letter = GrottoCell(maze, mirror);
  for (int row = 1; row <= kGrottoRows; ++row) {
    for (int column = 1; column <= kGrottoColumns; ++column) {
      const TMazePos at{column, row};
      if (at != mirror && GrottoCell(maze, at) == letter) return at;
    }
  }
  // A letter with no second cell leads back to the same mirror, so the caller still gets a cell
  // inside the maze.
  return mirror;
}

bool NearWindow(TMazePos at, TMazePos window, int radius) {
  return std::abs(at.column - window.column) + std::abs(at.row - window.row) <= radius;
}

// Keys must be upper-case already. For a blocked move the target is the starting cell, so it can
// be used as it stands.
TGrottoMove ClassifyMove(int maze, TMazePos from, uint8_t key, bool windowOpen) {
  TMazePos to = from;
  switch (key) {
    case 'W':
      --to.row;
      break;
    case 'S':
      ++to.row;
      break;
    case 'A':
      --to.column;
      break;
    case 'D':
      ++to.column;
      break;
    default:
      return {GrottoMove::Blocked, from};
  }
  if (to.column < 1 || to.column > kGrottoColumns || to.row < 1 || to.row > kGrottoRows) {
    return {GrottoMove::Blocked, from};
  }
  switch (GrottoCell(maze, to)) {
    case '#':
      return {GrottoMove::Blocked, from};
    case 'E':
      return windowOpen ? TGrottoMove{GrottoMove::Floor, to}
                        : TGrottoMove{GrottoMove::Blocked, from};
    case '%':
      // The window can be entered whether or not it is open; the flag matters only for the 'E'
      // cells.
      return {GrottoMove::Window, to};
    case 'O':
      return {GrottoMove::Water, to};
    case 'A':
    case 'B':
      return {GrottoMove::Mirror, to};
    case 'X':
      return {GrottoMove::Exit, to};
    default:
      return {GrottoMove::Floor, to};
  }
}

TMazePos SurfaceCell(common::Random& random, int maze) {
  while (true) {
    const TMazePos at{random.Between(2, 36), random.Between(2, 12)};
    // The start cell is 'S', not a space, so it is never chosen. The loop ends only if the maze
    // has plain floor within the range.
    if (GrottoCell(maze, at) == ' ') return at;
  }
}

}  // namespace island
