#pragma once
// A heading as the island draws it: the title between two suns (byte 15) with a blank each side,
// centred in colour 15 (a few scenes give another colour).
#include <string_view>

#include "doorkit/kit.h"

namespace island {

void DrawSunHeading(doorkit::Kit& kit, int row, std::string_view title, int colour = 15);

}  // namespace island
