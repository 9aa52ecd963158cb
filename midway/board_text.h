#pragma once
// Writing other callers' names on the boards: literally, cut and padded to a column width.
#include <string_view>

#include "doorkit/kit.h"

namespace midway {

// At (column, row) in the colour: the first width bytes of name, padded with blanks to width.
void WriteNameAt(doorkit::Kit& kit, int column, int row, int colour, std::string_view name,
                 int width);

}  // namespace midway
