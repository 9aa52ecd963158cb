#include "island/screen/sun_heading.h"

#include <string>

#include "common/screen_kit.h"

namespace island {

void DrawSunHeading(doorkit::Kit& kit, int row, std::string_view title) {
  common::WriteCentered(kit, row, 15,
                        common::Glyph(15) + " " + std::string(title) + " " + common::Glyph(15));
}

}  // namespace island
