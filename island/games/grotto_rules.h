#pragma once
// The Mirror Grotto's rules: the maze of the day, the cells, moves, mirrors, black water and
// the steps a caller starts with.
#include <cstdint>

#include "common/random.h"
#include "island/games/grotto_mazes.h"

namespace island {

struct TMazePos {
  int column = 2;  // 1..37
  int row = 2;     // 1..13
  bool operator==(const TMazePos&) const = default;
};

inline constexpr TMazePos kGrottoStart{2, 2};
inline constexpr int kGrottoScreenColumn = 21;  // cell (c, r) is drawn at (c + 21, r + 4)
inline constexpr int kGrottoScreenRow = 4;
inline constexpr int kGrottoExitBonus = 100;

// The grotto opens on low-tide days, every third island day: each open day brings the next
// maze, 1, 2, 3, 1, ... (day div 3, counted modulo 3). Days between follow the same count,
// so a tour on another tide sees the maze of the last low-tide day.
int GrottoMazeOfDay(int32_t islandDay);

// The cell code at (column, row) of maze 1..3; rock off the maze.
char GrottoCell(int maze, TMazePos at);
// The first cell with this code, reading row by row.
TMazePos FindGrottoCell(int maze, char code);
// The other mirror of the same letter.
TMazePos MirrorTwin(int maze, TMazePos mirror);
// Hint radius 2, or 3 with the Hand Mirror; the distance counts columns plus rows.
inline constexpr int GrottoHintRadius(bool handMirror) { return handMirror ? 3 : 2; }
bool NearWindow(TMazePos at, TMazePos window, int radius);
// SALT buys time: 5 x SALT + 150 steps.
inline constexpr int GrottoSteps(int salt) { return 5 * salt + 150; }

enum class GrottoMove { Blocked, Window, Water, Floor, Mirror, Exit };

struct TGrottoMove {
  GrottoMove kind = GrottoMove::Blocked;
  TMazePos to;
};

// Where a key W, A, S or D leads: off the maze, rock and the shut memory room block (and
// cost nothing); any other key blocks too.
TGrottoMove ClassifyMove(int maze, TMazePos from, uint8_t key, bool windowOpen);
// Where black water throws the caller up: random cells (column 2..36, row 2..12) until one
// is plain floor.
TMazePos SurfaceCell(common::Random& random, int maze);

}  // namespace island
