/*
 * Draws the heroes board from the hero file, which it reads itself on each showing instead of
 * using the player list. The rows keep the order ReadHeroes delivers, with no sorting here, and an
 * empty list gets an invitation in place of the table rows.
 */
#include <vector>

#include "common/date_stamp.h"
#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "common/text_format.h"
#include "midway/boards/boards.h"
#include "midway/files/hero_file.h"
#include "midway/final/endings.h"
#include "midway/lot/screen.h"

namespace midway {

namespace {

// Heroes beyond the fifteenth are read but not drawn; the last row used is 20.
constexpr size_t kHeroesShown = 15;
constexpr int kFirstRow = 6;

}  // namespace

void ShowHeroes(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::WriteCentered(kit, 1, 14, common::Glyph(15) + " JAMBOREE HEROES " + common::Glyph(15));
  common::WriteCentered(kit, 2, 8, "They beat Season One. Their names live on.");
  // From column 6, widths of 26 and 24 with a blank after each put ENDING at 33 and DATE at 58,
  // the columns the rows below use.
  common::WriteAt(kit, 6, 4, 3, common::FormatText("%-26s %-24s %s", "HERO", "ENDING", "DATE"));
  common::WriteAt(kit, 6, 5, 8, common::Repeat(196, 68));

  std::vector<TMidwayHero> heroes;
  ReadHeroes(s, heroes);
  for (size_t i = 0; i < heroes.size() && i < kHeroesShown; ++i) {
    const int row = kFirstRow + static_cast<int>(i);
    common::WriteNameAt(kit, 6, row, 15, common::Trim(heroes[i].Name), 26);
    common::WriteAt(kit, 33, row, 13, common::FormatText("%-24s", EndingName(heroes[i].Ending)));
    common::WriteAt(kit, 58, row, 7, common::FormatDate(heroes[i].CompletedOn));
  }
  if (heroes.empty()) {
    common::WriteCentered(kit, 8, 8, "No one has beaten Season One... yet. Will it be you?");
  }
  DrawEggShelf(s);
  common::PressAnyKey(kit, 22);
}

}  // namespace midway
