#include "island/screen/scene.h"

#include "common/screen_kit.h"

namespace island {

std::string HeadingText(std::string_view text) {
  return common::Glyph(15) + " " + std::string(text) + " " + common::Glyph(15);
}

void DrawHeading(doorkit::Kit& kit, int row, int colour, std::string_view text) {
  common::WriteCentered(kit, row, colour, HeadingText(text));
}

void WriteSceneLines(doorkit::Kit& kit, std::span<const TSceneLine> lines) {
  for (const TSceneLine& line : lines) common::WriteCentered(kit, line.Row, line.Colour, line.Text);
}

}  // namespace island
