/*
 * Hands the maze's key reading to the shared arrow-key reader.
 */
#include "common/arrow_keys.h"
#include "midway/games/fun_house_maze.h"

namespace midway {

uint8_t ReadMazeKey(doorkit::Kit& kit) { return common::ReadArrowKey(kit); }

}  // namespace midway
