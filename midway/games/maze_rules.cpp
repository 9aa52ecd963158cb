/*
 * Answers the maze's questions about days, cells, moves and looks from the arguments alone, with
 * no state kept between calls.
 */
#include "midway/games/maze_rules.h"

#include <cstdlib>

namespace midway {

// The remainder of a negative stamp is negative in C++, so 3 is added: -1 gives (-1 + 3) % 3 + 1 =
// 3.
int MazeOfDay(int32_t stamp) { return (stamp % 3 + 3) % 3 + 1; }

bool InsideMaze(TMazeCell cell) {
  return cell.Row >= 1 && cell.Row <= kMazeRows && cell.Column >= 1 && cell.Column <= kMazeColumns;
}

char MazeCellAt(const TMaze& maze, TMazeCell cell) {
  // Guards the subtraction below, where row or column 0 would turn into a huge index.
  if (!InsideMaze(cell)) return '#';
  return maze[static_cast<size_t>(cell.Row - 1)][static_cast<size_t>(cell.Column - 1)];
}

TMazeCell FindSecretPassage(const TMaze& maze) {
  TMazeCell found;
  for (int row = 1; row <= kMazeRows; ++row) {
    for (int column = 1; column <= kMazeColumns; ++column) {
      if (MazeCellAt(maze, {row, column}) == '%') found = {row, column};
    }
  }
  return found;
}

bool NearPassage(TMazeCell at, TMazeCell passage) {
  // Without this test a maze with no passage would measure from (0, 0), and cell (1, 1) would
  // count as near.
  if (passage.Row == 0) return false;
  return std::abs(at.Row - passage.Row) + std::abs(at.Column - passage.Column) <= 3;
}

// The result may lie outside the maze; callers have to check it.
TMazeCell MazeTarget(TMazeCell at, uint8_t key) {
  switch (key) {
    case 'W':
      return {at.Row - 1, at.Column};
    case 'S':
      return {at.Row + 1, at.Column};
    case 'A':
      return {at.Row, at.Column - 1};
    case 'D':
      return {at.Row, at.Column + 1};
    default:
      return at;
  }
}

TCellLook MazeCellLook(char cell, bool showSecrets) {
  switch (cell) {
    case '#':
    case 'E':
      // The hidden room looks like wall even when secrets are shown.
      return {178, 5};
    case '%':
      return showSecrets ? TCellLook{'!', 12} : TCellLook{178, 5};
    case 'X':
      return {16, 10};
    default:
      return {' ', 0};
  }
}

}  // namespace midway
