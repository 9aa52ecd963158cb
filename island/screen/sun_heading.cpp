/*
 * Joins suns and title into one string first, so the centring counts the whole heading's width.
 */
#include "island/screen/sun_heading.h"

#include <string>

#include "common/screen_kit.h"

namespace island {

void DrawSunHeading(doorkit::Kit& kit, int row, std::string_view title, int colour) {
  common::WriteCentered(kit, row, colour,
                        common::Glyph(15) + " " + std::string(title) + " " + common::Glyph(15));
}

}  // namespace island
