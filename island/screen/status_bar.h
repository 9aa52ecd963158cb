#pragma once
// The status bar on rows 23 and 24 that ends nearly every island screen, and the stat line.
#include <array>

#include "common/egg_shelf.h"
#include "island/session.h"

namespace island {

// Egg k's glyph (index k - 1) and colour. Egg 3's circle is byte 9, a TAB to a terminal: it is
// drawn as the visible stand-in common::VisibleGlyph gives.
extern const std::array<common::EggGlyph, kEggs> kIslandEggGlyphs;

// CHARM, NERVE, LUCK and SALT from (x, y), each value "%2d" in colour 15.
void DrawStatLine(TSession& s, int x, int y);
// The eggs on their shelves, the egg and bottle counts, the journal's percentage and SALT.
// Draws over those cells only.
void DrawStatusBar(TSession& s);

}  // namespace island
