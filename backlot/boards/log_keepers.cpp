// Page 3 of the boards: in file order, the first sixteen callers with an egg or a log page.
#include "backlot/boards/boards.h"
#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "common/text_format.h"

namespace backlot {

namespace {

// Both rows are used, which gives 19 - 4 + 1 = 16 callers.
constexpr int kFirstRow = 4, kLastRow = 19;
// From column 8, 22 characters end at 29, just short of the eggs at 31.
constexpr int kNameWidth = 22;

}  // namespace

void ShowLogKeepers(TSession& s, std::span<const TBacklotPlayer> players) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  DrawBoardHeading(s, "EGG HUNTERS & LOG KEEPERS");
  int row = kFirstRow;
  for (const TBacklotPlayer& player : players) {
    // Checked before drawing, so a full page ends the search.
    if (row > kLastRow) break;
    const int eggs = EggsFound(player), pages = PagesFound(player);
    // Skipped callers don't advance the row, so the list has no gaps.
    if (eggs == 0 && pages == 0) continue;
    common::WriteNameAt(kit, 8, row, 15, common::Trim(player.Name), kNameWidth);
    common::WriteAt(kit, 31, row, 11, common::FormatText("eggs %d/%d", eggs, kEggs));
    common::WriteAt(kit, 44, row, 14, common::FormatText("log %d/%d", pages, kLogPages));
    ++row;
  }
  // The row has not moved, so nobody qualified, whether the list was empty or not.
  if (row == kFirstRow) {
    common::WriteCentered(kit, 10, 8, "The back lot keeps its secrets... so far.");
  }
  DrawEggShelf(s);
  common::PressAnyKey(kit, 22);
}

}  // namespace backlot
