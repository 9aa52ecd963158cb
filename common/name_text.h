#pragma once
// Writing a caller's name, or words another caller typed: always literally (no colour codes, no
// control bytes reach the terminal), wherever it stands on a screen.
#include <string_view>

#include "doorkit/kit.h"

namespace common {

// At (column, row) in the colour: the first width bytes of name, padded with blanks to width.
void WriteNameAt(doorkit::Kit& kit, int column, int row, int colour, std::string_view name,
                 int width);

// A centred line whose middle part is a name shown literally, without control bytes and cut so
// that the whole line fits in room columns (a row, or the inside of a box).
void WriteCenteredWithName(doorkit::Kit& kit, int row, int colour, std::string_view before,
                           std::string_view name, std::string_view after, int room = 80);

}  // namespace common
