/*
 * Starts a screen from a clear terminal, then writes scene lines in the order given, so a later
 * line on the same row covers an earlier one.
 */
#include "island/manor/manor_screens.h"

#include <string>

#include "common/screen_kit.h"

namespace island {

void NewManorScreen(doorkit::Kit& kit, int row, std::string_view heading) {
  kit.KitClearScreen();
  DrawSunHeading(kit, row, heading);
}

void WriteScene(doorkit::Kit& kit, std::initializer_list<TSceneLine> lines) {
  for (const TSceneLine& line : lines) common::WriteCentered(kit, line.Row, line.Colour, line.Text);
}

}  // namespace island
