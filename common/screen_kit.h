#pragma once
// The small drawing and waiting helpers every screen of the three games is made of.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "doorkit/kit.h"

namespace common {

void WriteAt(doorkit::Kit& kit, int column, int row, int colour, std::string_view text);
// Column (80 - length) div 2 + 1, at least 1.
void WriteCentered(doorkit::Kit& kit, int row, int colour, std::string_view text);
int CenteredColumn(std::string_view text);
void DrawBox(doorkit::Kit& kit, int left, int top, int right, int bottom, int colour,
             bool doubleLine);
uint8_t PressAnyKey(doorkit::Kit& kit, int row);
void DrainKeys(doorkit::Kit& kit);
// A key pressed within ms (rounded up to 20 ms steps), else 0.
uint8_t WaitKey(doorkit::Kit& kit, int ms);

// A string of n copies of one code page 437 byte.
std::string Repeat(uint8_t byte, int n);
inline std::string Glyph(uint8_t byte) { return std::string(1, static_cast<char>(byte)); }

}  // namespace common
