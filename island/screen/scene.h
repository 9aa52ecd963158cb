#pragma once
// The pieces a full-screen island scene is made of: the heading between two sun characters and
// lines of narration centred on given rows.
#include <span>
#include <string>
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

// The character 15, a blank, the text, a blank and the character 15.
std::string HeadingText(std::string_view text);
// The heading centred on the row.
void DrawHeading(doorkit::Kit& kit, int row, int colour, std::string_view text);
// Each line centred on its row in its colour.
void WriteSceneLines(doorkit::Kit& kit, std::span<const TSceneLine> lines);

}  // namespace island
