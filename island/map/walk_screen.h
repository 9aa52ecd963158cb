#pragma once
// The walking screen: the region's grid, the key and state panels, the message rows and the
// status bar, drawn whole or a cell at a time.
#include <cstdint>
#include <string>
#include <string_view>

#include "island/session.h"

namespace island {

struct TCellLook {
  uint8_t Glyph;  // code page 437; a blank for nothing shown
  int Colour;
  bool operator==(const TCellLook&) const = default;
};

// How a cell of a region looks now: the tide, the day's glint, the record and tour mode.
TCellLook CellLook(TSession& s, int region, int column, int row);
// Whether the glint at the cell is today's and not yet combed.
bool IsLiveGlint(TSession& s, int region, int column, int row);

// Cell (column, row) of the grid at screen column + 21, row + 4.
void DrawCell(TSession& s, int region, int column, int row);
// The caller's face on their cell, then the cursor parked at column 1, row 24.
void DrawPlayer(TSession& s);
// The key panel (columns 2..20) and the state panel (columns 60..80).
void DrawKeyPanel(TSession& s);
// The two message lines the walk state holds, from row 19, each wrapped at a word to 74
// columns (a long one takes the rows below, down to row 22).
void DrawMessages(TSession& s);
// Stores both lines, blanks rows 19 to 22 and writes the lines that are not empty; the counts
// of rows 3 and 4 and the status bar are brought up to date with them.
void SetMessage(TSession& s, std::string_view line1, std::string_view line2);
// Forgets both lines (a scene taking the whole screen makes them old news).
void ClearMessages(TSession& s);
// The whole screen: heading, stats, the grid, the panels, the messages and the status bar.
void DrawWalkScreen(TSession& s);

}  // namespace island
