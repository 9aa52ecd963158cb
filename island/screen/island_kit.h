#pragma once
// What Season Three adds to the shared screen kit: cleared rows, the parked cursor, a key
// prompt that ignores keys pressed before it, a choice of two, a line of typed text, tunes
// through the caller's music setting.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "island/session.h"

namespace island {

using common::WrapAtWords;

// Drains keys pressed before the prompt, then "- press any key -" centred on the row in
// colour 8; returns the key.
uint8_t PressAnyKey(doorkit::Kit& kit, int row);
// 79 blanks from column 1 in colour 0 on each row from first to last.
void ClearRows(doorkit::Kit& kit, int first, int last);
// The cursor to column 1, row 24 (after each animation frame).
void ParkCursor(doorkit::Kit& kit);
// "[1] a" and "[2] b" at column 6, rows 17 and 18 in colour 11; 1 or 2 as pressed.
int AskOneOfTwo(doorkit::Kit& kit, std::string_view a, std::string_view b);
// At most length characters from allowed, typed at (column, row) in colour 15; returned
// without leading and trailing bytes below 33.
std::string InputLine(doorkit::Kit& kit, int column, int row, int length, std::string_view allowed);

// A tune, only when the session's music is on.
void PlayTune(TSession& s, const char* tune);

}  // namespace island
