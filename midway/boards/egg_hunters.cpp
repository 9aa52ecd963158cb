/*
 * Ranks the players who have found eggs and draws the leading ones as a table, each with a shelf
 * of found and missing eggs. ShowEggHunters gets its order from RankEggHunters, which returns
 * pointers into the caller's players rather than copies, so that storage must stay alive and
 * unmoved while the board is drawn.
 */
#include <algorithm>
#include <vector>

#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "common/text_format.h"
#include "midway/boards/boards.h"
#include "midway/lot/egg_glyphs.h"
#include "midway/lot/player_rules.h"
#include "midway/lot/screen.h"

namespace midway {

namespace {

// Fifteen rows from row 6 end at row 20, which keeps the table above the key prompt at row 22.
constexpr size_t kHuntersShown = 15;
constexpr int kFirstRow = 6;

}  // namespace

std::vector<const TMidwayPlayer*> RankEggHunters(std::span<const TMidwayPlayer> players) {
  std::vector<const TMidwayPlayer*> hunters;
  for (const TMidwayPlayer& player : players) {
    if (EggCount(player) > 0) hunters.push_back(&player);
  }
  // The stable sort keeps file order among equal counts: players with 2, 5 and 2 eggs come out as
  // second, first, third.
  std::stable_sort(
      hunters.begin(), hunters.end(),
      [](const TMidwayPlayer* a, const TMidwayPlayer* b) { return EggCount(*a) > EggCount(*b); });
  return hunters;
}

void ShowEggHunters(TSession& s, std::span<const TMidwayPlayer> players) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::WriteCentered(kit, 1, 14, common::Glyph(15) + " EGG HUNTERS " + common::Glyph(15));
  common::WriteCentered(kit, 2, 8, "Six secrets hide on the midway. These folks are finding them.");
  // The widths set the columns used below: from column 10, 26 characters and a blank put EGGS at
  // 37, and 6 more and a blank put SHELF at 44.
  common::WriteAt(kit, 10, 4, 3, common::FormatText("%-26s %-6s %s", "HUNTER", "EGGS", "SHELF"));
  common::WriteAt(kit, 10, 5, 8, common::Repeat(196, 58));

  const std::vector<const TMidwayPlayer*> hunters = RankEggHunters(players);
  for (size_t i = 0; i < hunters.size() && i < kHuntersShown; ++i) {
    const TMidwayPlayer& hunter = *hunters[i];
    const int row = kFirstRow + static_cast<int>(i);
    common::WriteNameAt(kit, 10, row, 15, common::Trim(hunter.Name), 26);
    common::WriteAt(kit, 37, row, 11, std::to_string(EggCount(hunter)) + "/6");
    for (int egg = 1; egg <= kEggs; ++egg) {
      // Eggs are numbered from 1 but both arrays start at 0. Egg 1 is drawn at column 44, egg 2 at
      // 46, with a blank column between them.
      const common::EggGlyph& look = kEggGlyphTable[static_cast<size_t>(egg - 1)];
      if (hunter.EggFound[static_cast<size_t>(egg - 1)]) {
        common::WriteAt(kit, 2 * egg + 42, row, look.colour, common::Glyph(look.glyph));
      } else {
        common::WriteAt(kit, 2 * egg + 42, row, 8, common::Glyph(250));
      }
    }
  }
  if (hunters.empty()) {
    common::WriteCentered(kit, 8, 8,
                          "No eggs found yet. Rumor says one is hiding in plain sight...");
  }
  DrawEggShelf(s);
  common::PressAnyKey(kit, 22);
}

}  // namespace midway
