/*
 * Blanks both rows first, so a redraw leaves nothing of an earlier shelf, then draws each egg by
 * its position and ends with the tally of those found.
 */
#include "common/egg_shelf.h"

#include <string>

#include "common/screen_kit.h"

namespace common {

void DrawEggShelf(doorkit::Kit& kit, std::span<const EggGlyph> eggs,
                  std::span<const uint8_t> found) {
  WriteAt(kit, 2, 23, 8, std::string(78, ' '));
  WriteAt(kit, 2, 24, 8, std::string(78, ' '));
  WriteAt(kit, 2, 24, 8, "secrets");
  int count = 0;
  const std::string stand = Glyph(205) + Glyph(202) + Glyph(205);
  for (size_t i = 0; i < eggs.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    // A found span shorter than eggs leaves the remaining eggs unfound.
    const bool has = i < found.size() && found[i] != 0;
    if (has) {
      ++count;
      // Egg 2 stands at column 24, centred over a stand covering 23 to 25.
      WriteAt(kit, 11 * k + 2, 23, eggs[i].colour, Glyph(eggs[i].glyph));
      WriteAt(kit, 11 * k + 1, 24, 6, stand);
    } else {
      WriteAt(kit, 11 * k + 2, 23, 8, "?");
      WriteAt(kit, 11 * k + 1, 24, 8, stand);
    }
  }
  WriteAt(kit, 74, 24, 8, std::to_string(count) + "/" + std::to_string(eggs.size()));
}

}  // namespace common
