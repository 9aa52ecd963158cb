#pragma once
// The Mirror Grotto's screen pieces: its cells, its message line, the memory rooms and the
// direction keys.
#include <array>
#include <cstdint>
#include <string_view>

#include "island/games/grotto_rules.h"
#include "island/session.h"

namespace island {

struct TMemoryRoom {
  std::string_view Name;
  std::array<std::string_view, 4> Lines;
  std::string_view Closing;
};

// The rooms behind the windows of mazes 1..3, numbered 0..2 as the bits of Visions.
extern const std::array<TMemoryRoom, kGrottoMazes> kMemoryRooms;

// One cell of a maze at its screen place (column + 21, row + 4).
void DrawMazeCell(TSession& s, int maze, TMazePos at);
void DrawMaze(TSession& s, int maze);
// Row 20 blanked, then the text at column 4.
void ShowGrottoMessage(TSession& s, int colour, std::string_view text);
// Memory room n (0..2) on a screen of its own; a first visit goes in the journal, saved.
void ShowMemoryRoom(TSession& s, int n);
// W, A, S, D for arrows in any form, other keys upper-cased, 0 for an unknown sequence.
uint8_t ReadDirectionKey(TSession& s);

}  // namespace island
