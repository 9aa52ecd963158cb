/*
 * Writes a scene's lines in table order without clearing, so the caller prepares the screen.
 */
#include "island/screen/scene.h"

#include "common/screen_kit.h"

namespace island {

void WriteSceneLines(doorkit::Kit& kit, std::span<const TSceneLine> lines) {
  for (const TSceneLine& line : lines) common::WriteCentered(kit, line.Row, line.Colour, line.Text);
}

}  // namespace island
