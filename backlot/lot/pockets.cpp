/*
 * Shows what the caller carries: stats, keepsakes and the log's pages. While a page is missing,
 * ShowPockets ends on a plain key wait; with the full set it offers [M] instead, which leads to
 * the assembled island. These screens read the player record and leave its fields as they are.
 */
#include "backlot/lot/pockets.h"

#include <array>
#include <cctype>
#include <string>

#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "common/screen_kit.h"
#include "common/text_format.h"

namespace backlot {

namespace {

using common::Glyph;
using common::WriteAt;
using common::WriteCentered;

// The index is the keepsake's bit number, so bit 1 is the Brass Ring. Reordering the names would
// relabel what players already hold.
constexpr std::array<const char*, kKeepsakeCount> kKeepsakeNames = {
    "Spent Sparkler",       "Brass Ring",        "The Barker's Coin", "Cyan Glass Shard",
    "Bubbles the Goldfish", "Bubbles' Blessing", "Mirror Shard I",    "Mirror Shard II",
    "Mirror Shard III",     "The Hand Mirror",   "Otto's Parcel",
};
constexpr int kKeepsakeLines = 8;

}  // namespace

const char* KeepsakeName(int bit) { return kKeepsakeNames.at(static_cast<size_t>(bit)); }

void ShowPockets(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 1, 15, Titled("YOUR POCKETS, AFTER HOURS"));
  DrawStatLine(s, 26, 3);
  WriteAt(kit, 4, 5, 14, "KEEPSAKES & FINDINGS");
  int row = 6;
  // The list has rows 6..13, which leaves row 14 blank above the log's heading. A caller with more
  // than eight keepsakes sees the eight lowest bits.
  for (int bit = 0; bit < kKeepsakeCount && row < 6 + kKeepsakeLines; ++bit) {
    if (!s.player.Holds(static_cast<Keepsake>(bit))) continue;
    // The row moves on only for a keepsake that is held, so the list has no gaps, and a row still
    // at 6 afterwards means there were none.
    WriteAt(kit, 6, row++, 11, Glyph(254) + " " + KeepsakeName(bit));
  }
  if (row == 6) WriteAt(kit, 6, 6, 8, "(empty - the season is young)");

  const int pages = PagesFound(s.player);
  WriteAt(kit, 4, 15, 14,
          common::FormatText("THE RINGMASTER'S LOG  (%d of %d pages)", pages, kLogPages));
  for (int p = 1; p <= kLogPages; ++p) {
    const std::string page = Glyph(254) + " Page " + std::to_string(p);
    // The shift binds tighter than the mask: page 4 moves bit 3 down to the lowest place and tests
    // it there.
    if ((s.player.LogPages >> (p - 1) & 1u) != 0) {
      WriteAt(kit, 6, 15 + p, 6, page + " - a corner of a coastline");
    } else {
      WriteAt(kit, 6, 15 + p, 8, page + " - still missing");
    }
  }
  if (pages < kLogPages) {
    DrawEggShelf(s);
    common::PressAnyKey(kit, 22);
    return;
  }
  WriteCentered(kit, 22, 12, "[M] hold the pages together...");
  DrawEggShelf(s);
  kit.KitGotoXY(1, 25);
  const uint8_t key = kit.KitReadKey();
  // The right arrow's scan code is 77, the same as 'M', so without the extended test that arrow
  // would open the log. Any other key just returns to the menu.
  if (!kit.LastKeyExtended && std::toupper(key) == 'M') ShowAssembledLog(s);
}

void ShowAssembledLog(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 1, 14, Titled("THE RINGMASTER'S LOG - ASSEMBLED"));
  WriteCentered(kit, 3, 7, "Five pages, edge to edge.  The coastline closes into an island.");
  // In the PC character set these are light, medium and dark shade and the full block, which make
  // the shore darken toward the island's middle.
  const std::string shade1 = Glyph(176), shade2 = Glyph(177), shade3 = Glyph(178),
                    block = Glyph(219);
  const std::string island[6] = {
      "~ ~ ~ ~ ~ ~ ~ " + shade1 + shade1 + shade2 + shade1 + " ~ ~ ~ ~ ~ ~ ~",
      "~ ~ ~ ~ " + shade1 + shade2 + shade3 + block + block + shade3 + shade2 + shade1 + " ~ ~ ~ ~",
      "~ ~ ~ " + shade1 + shade2 + shade3 + block + block + block + block + shade3 + shade2 +
          " ~ ~ ~",
      "~ ~ ~ ~ " + shade2 + shade3 + block + block + block + shade3 + shade2 + shade1 + " ~ ~ ~ ~",
      "~ ~ ~ ~ ~ ~ " + shade1 + shade2 + shade2 + shade1 + shade1 + " ~ ~ ~ ~ ~ ~",
      "~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~",
  };
  for (int i = 0; i < 6; ++i) WriteAt(kit, 24, 5 + i, 6, island[i]);
  // Must follow the island, because it writes over its third row: the land there ends at column
  // 38, the mark replaces the wave at column 40, and the note covers the waves from 42 on.
  WriteAt(kit, 40, 7, 12, "+");
  WriteAt(kit, 42, 7, 7, "<- a mark, pressed hard into the paper");
  WriteCentered(kit, 12, 7, "Along the bottom edge, in a hand that is not the Ringmaster's:");
  WriteCentered(kit, 14, 15, "\"WINTER QUARTERS. COME.\"");
  WriteCentered(kit, 16, 8, "The fair winters somewhere.  Now you know its shape.");
  WriteCentered(kit, 18, 13, "(keep this to yourself)");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 21);
}

}  // namespace backlot
