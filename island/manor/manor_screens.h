#pragma once
// Screen pieces every Manor and troupe screen shares.
#include <initializer_list>
#include <string_view>

#include "doorkit/kit.h"
#include "island/screen/sun_heading.h"

namespace island {

// Clears the screen and draws the sun heading.
void NewManorScreen(doorkit::Kit& kit, int row, std::string_view heading);
// One line of a scene: centred on the row in the colour.
struct TSceneLine {
  int Row;
  int Colour;
  std::string_view Text;
};
void WriteScene(doorkit::Kit& kit, std::initializer_list<TSceneLine> lines);

}  // namespace island
