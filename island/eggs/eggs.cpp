/*
 * Records an egg and shows its screen the first time it is found. Eggs are numbered from 1, while
 * the record's marks, the names and the glyphs share the index egg - 1. The mark is saved before
 * the screen, so leaving during it doesn't lose the egg.
 */
#include "island/eggs/eggs.h"

#include <string>

#include "common/glyphs.h"
#include "common/screen_kit.h"
#include "island/files/player_file.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/tunes.h"

namespace island {

const std::array<std::string_view, kEggs> kEggNames = {
    "THE PICKLE'S LAST WORD", "WHAT THE GULLS KNOW",         "THE HOUSE NEVER BLINKS",
    "THE SLOW ONE",           "THE BELL OF THE ROYAL JAMES", "NOT ONE SHIP LOST",
};

// False for a number out of range or an egg already found, with nothing drawn or saved; true means
// the screen was shown and has replaced the caller's own.
bool FoundEasterEgg(TSession& s, int egg) {
  if (egg < 1 || egg > kEggs) return false;
  const auto index = static_cast<std::size_t>(egg - 1);
  if (s.player.Eggs[index] != 0) return false;
  s.player.Eggs[index] = 1;
  SavePlayer(s);
  doorkit::Kit& kit = s.kit;
  PlayTune(s, TuneEgg);
  kit.KitClearScreen();
  common::DrawBox(kit, 10, 7, 70, 16, 13, true);
  common::WriteCentered(kit, 9, 15, "* EASTER EGG FOUND! *");
  const std::string_view name = kEggNames[index];
  // 78 rather than 80, because the glyph and a blank stand before the name. THE SLOW ONE, 12
  // letters, puts the glyph at column 33 and the name at 35.
  const int column = (78 - static_cast<int>(name.size())) / 2;
  const common::EggGlyph& glyph = kIslandEggGlyphs[index];
  common::WriteAt(kit, column, 11, glyph.colour, common::Glyph(common::VisibleGlyph(glyph.glyph)));
  common::WriteAt(kit, column + 2, 11, 11, name);
  common::WriteCentered(kit, 13, 10, "+1 egg point - it takes its place on your shelf.");
  DrawStatusBar(s);
  PressAnyKey(kit, 19);
  return true;
}

}  // namespace island
