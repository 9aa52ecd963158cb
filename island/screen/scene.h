#pragma once
// The lines a full-screen island scene is made of, centred on given rows (its heading is
// DrawSunHeading's).
#include <span>
#include <string_view>

#include "doorkit/kit.h"

namespace island {

// Narration 7, speech 3, asides 8, unless a scene says otherwise.
inline constexpr int kNarration = 7;
inline constexpr int kSpoken = 3;
inline constexpr int kAside = 8;

struct TSceneLine {
  int Row;
  int Colour;
  std::string_view Text;
};

// Each line centred on its row in its colour.
void WriteSceneLines(doorkit::Kit& kit, std::span<const TSceneLine> lines);

}  // namespace island
