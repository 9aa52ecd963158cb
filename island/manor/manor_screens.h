#pragma once
// Screen pieces every Manor and troupe screen shares.
#include <initializer_list>
#include <string_view>

#include "doorkit/kit.h"

namespace island {

// The heading centred on the row in colour 15: the text between two suns, one blank each side.
void DrawSunHeading(doorkit::Kit& kit, int row, std::string_view text);
// Clears the screen and draws the heading.
void NewManorScreen(doorkit::Kit& kit, int row, std::string_view heading);
// One line of a scene: centred on the row in the colour.
struct TSceneLine {
  int Row;
  int Colour;
  std::string_view Text;
};
void WriteScene(doorkit::Kit& kit, std::initializer_list<TSceneLine> lines);

}  // namespace island
