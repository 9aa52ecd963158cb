#pragma once
// The back lot's own screen pieces on top of the shared screen kit: the egg shelf with the log
// count, the stat line, the booth header, tunes through the caller's setting.
#include <string>
#include <string_view>

#include "backlot/shell/session.h"

namespace backlot {

// Eggs at columns 9..54 of row 23 with their stands on row 24; eggs and log pages found.
void DrawEggShelf(TSession& s);
// CHARM, NERVE and LUCK from (x, y).
void DrawStatLine(TSession& s, int x, int y);
// Clears the screen: the title, tickets left tonight, the stat line.
void BoothHeader(TSession& s, std::string_view title);
void PlayTune(TSession& s, const char* tune);
// A title between two CP437 character 15s, a blank on each side.
std::string Titled(std::string_view title);
// Blanks in colour 0 from (column, row).
void ClearCells(TSession& s, int column, int row, int count);

struct TEggInfo {
  const char* Title;
  uint8_t Glyph;
  int Colour;
};
const TEggInfo& EggInfo(int egg);  // egg 1..6

}  // namespace backlot
