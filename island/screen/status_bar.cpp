/*
 * Draws the caller's stats and progress at fixed cells, reading everything from the player record
 * on each call. Nothing is cleared first, so the numbers are padded to keep a shorter value from
 * leaving digits of a longer one behind. Code that changes the record has to call again for the
 * screen to follow.
 */
#include "island/screen/status_bar.h"

#include <cstdio>
#include <string>

#include "common/glyphs.h"
#include "common/screen_kit.h"
#include "island/files/player_rules.h"

namespace island {

const std::array<common::EggGlyph, kEggs> kIslandEggGlyphs = {
    {{3, 10}, {248, 15}, {9, 14}, {234, 12}, {21, 6}, {15, 11}}};

namespace {

std::string Format2d(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", value);
  return text;
}

}  // namespace

// Spans 36 columns from x, so x can be at most 45 on an 80-column screen.
void DrawStatLine(TSession& s, int x, int y) {
  doorkit::Kit& kit = s.kit;
  const TIslandPlayer& p = s.player;
  common::WriteAt(kit, x, y, 13, "CHARM ");
  common::WriteAt(kit, x + 6, y, 15, Format2d(p.Charm));
  common::WriteAt(kit, x + 10, y, 12, "NERVE ");
  common::WriteAt(kit, x + 16, y, 15, Format2d(p.Nerve));
  common::WriteAt(kit, x + 20, y, 10, "LUCK ");
  common::WriteAt(kit, x + 25, y, 15, Format2d(p.Luck));
  common::WriteAt(kit, x + 29, y, 11, "SALT ");
  common::WriteAt(kit, x + 34, y, 15, Format2d(p.Salt));
}

void DrawStatusBar(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const TIslandPlayer& p = s.player;
  const std::string shelf = common::Glyph(205) + common::Glyph(202) + common::Glyph(205);
  // Each egg sits over the middle of its three-character shelf: egg 3 is at column 23, row 23, and
  // its shelf covers columns 22 to 24 on row 24.
  for (int k = 1; k <= kEggs; ++k) {
    const common::EggGlyph& egg = kIslandEggGlyphs[static_cast<size_t>(k - 1)];
    if (p.Eggs[static_cast<size_t>(k - 1)] != 0) {
      common::WriteAt(kit, 8 * k - 1, 23, egg.colour,
                      common::Glyph(common::VisibleGlyph(egg.glyph)));
    } else {
      common::WriteAt(kit, 8 * k - 1, 23, 8, "?");
    }
    common::WriteAt(kit, 8 * k - 2, 24, 6, shelf);
  }
  common::WriteAt(kit, 56, 23, 8, "eggs");
  common::WriteAt(kit, 61, 23, 15, std::to_string(EggCount(p)) + "/6");
  common::WriteAt(kit, 66, 23, 8, "bottles");
  common::WriteAt(kit, 74, 23, 11, Format2d(BottleCount(p)) + "/12");
  char percent[16];
  // Four characters wide from 0% to 100%.
  std::snprintf(percent, sizeof percent, "%3d%%", JournalPercent(p));
  common::WriteAt(kit, 56, 24, 8, "journal");
  common::WriteAt(kit, 64, 24, 14, percent);
  common::WriteAt(kit, 70, 24, 8, "salt");
  common::WriteAt(kit, 75, 24, 11, Format2d(p.Salt));
}

}  // namespace island
