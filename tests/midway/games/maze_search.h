#pragma once
// Breadth-first search over the Fun House mazes, for tests that need a way through.
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "midway/games/maze_rules.h"

namespace midway {

// The shortest walk from one cell to another as W/A/S/D keys; nullopt when there is none.
// Without throughSecret the secret passage counts as the wall it looks like.
inline std::optional<std::string> MazeWalk(const TMaze& maze, TMazeCell from, TMazeCell to,
                                           bool throughSecret) {
  const auto key = [](TMazeCell c) { return c.Row * 100 + c.Column; };
  std::map<int, std::pair<TMazeCell, char>> cameFrom;  // cell -> (previous cell, key)
  std::deque<TMazeCell> queue{from};
  cameFrom[key(from)] = {from, 0};
  while (!queue.empty()) {
    const TMazeCell at = queue.front();
    queue.pop_front();
    if (at == to) {
      std::string walk;
      for (TMazeCell c = at; !(c == from); c = cameFrom[key(c)].first) {
        walk.insert(walk.begin(), cameFrom[key(c)].second);
      }
      return walk;
    }
    for (char move : std::string("WASD")) {
      const TMazeCell next = MazeTarget(at, static_cast<uint8_t>(move));
      const char cell = MazeCellAt(maze, next);
      if (cell == '#' || (cell == '%' && !throughSecret) || cameFrom.count(key(next))) continue;
      cameFrom[key(next)] = {at, move};
      queue.push_back(next);
    }
  }
  return std::nullopt;
}

// The first cell holding c in row-major order.
inline TMazeCell FindCell(const TMaze& maze, char c) {
  for (int row = 1; row <= kMazeRows; ++row) {
    for (int column = 1; column <= kMazeColumns; ++column) {
      if (MazeCellAt(maze, {row, column}) == c) return {row, column};
    }
  }
  return {};
}

}  // namespace midway
