#pragma once
// The Fun House's screen pieces and its key reader. The booth game is FunHouseMaze in booths.h.
#include <cstdint>

#include "doorkit/kit.h"
#include "midway/shell/session.h"

namespace midway {

// One cell of maze 1-3 at its screen place (column + 21, row + 4).
void DrawMazeCell(TSession& s, int maze, int column, int row);

// A key for the maze: arrows (extended keys, ESC [ / ESC O sequences, 0-prefixed scan codes)
// become W, A, S, D; other keys come upper-cased; an unknown sequence gives 0.
uint8_t ReadMazeKey(doorkit::Kit& kit);

}  // namespace midway
