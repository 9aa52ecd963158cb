/*
 * Shows what the caller carries, read from the player record without changing it, and waits for
 * one key. DrawItems walks the bits of the pocket mask in order and packs the items held into
 * pairs, leaving no gaps for missing ones.
 */
#include "island/screen/pockets.h"

#include <string>

#include "common/screen_kit.h"
#include "island/files/player_rules.h"
#include "island/files/record_names.h"
#include "island/legacy/legacy_record.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"

namespace island {

namespace {

constexpr int kFirstItemRow = 6;
constexpr int kLastItemRow = 19;

// The items held, two to a row; the keys' note takes the row under their pair.
void DrawItems(TSession& s) {
  doorkit::Kit& kit = s.kit;
  int row = kFirstItemRow;
  int inPair = 0;
  bool keysInPair = false;
  for (int bit = 0; bit < kPocketItems; ++bit) {
    if (!HasPocket(s.player, bit)) continue;
    // Stops before row 20, which belongs to the camp flag line.
    if (row > kLastItemRow) break;
    const int column = inPair == 0 ? 6 : 42;
    common::WriteAt(kit, column, row, 11,
                    common::Glyph(254) + " " + std::string(kPocketNames[static_cast<size_t>(bit)]));
    if (bit == kBarkersKeys) {
      common::WriteAt(kit, column + 2, row + 1, 8,
                      "\"they fit every lock you've ever met.  funny, that.\"");
      keysInPair = true;
    }
    if (++inPair == 2) {
      // A pair with the keys in it needs two rows, or the next pair would overwrite the note:
      // after such a pair on row 6 the next goes to row 8, not 7.
      row += keysInPair ? 2 : 1;
      inPair = 0;
      keysInPair = false;
    }
  }
}

}  // namespace

void ShowPockets(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const TIslandPlayer& p = s.player;
  kit.KitClearScreen();
  common::WriteCentered(kit, 1, 15,
                        common::Glyph(15) + " YOUR POCKETS, ON THE ISLAND " + common::Glyph(15));
  DrawStatLine(s, 22, 3);
  common::WriteAt(kit, 4, 5, 14, "KEEPSAKES, PARTS & COMFORTS");
  common::WriteAt(kit, 48, 5, 14, "DOUBLOONS  " + std::to_string(p.Doubloons));
  // Bits at or above kPocketItems name no item, so a mask holding just those counts as empty too.
  if (p.Pockets == 0 || (p.Pockets & ((1U << kPocketItems) - 1U)) == 0) {
    common::WriteAt(kit, 6, 6, 8, "(empty - the island gives nothing away)");
  } else {
    DrawItems(s);
  }
  // Zero means no flag to show, and the upper test keeps an unknown value from indexing past the
  // names.
  if (p.CampFlag >= 1 && p.CampFlag < kCampFlagNames.size()) {
    common::WriteAt(kit, 4, 20, 6,
                    "Your camp flies " + std::string(kCampFlagNames[p.CampFlag]) + ".");
  }
  if (p.Legacy >= 1 && p.Legacy <= 4) {
    common::WriteAt(kit, 4, 21, 13,
                    "Your legacy: you " + std::string(LegacyKindText(p.Legacy)) + ".");
  }
  DrawStatusBar(s);
  PressAnyKey(kit, 22);
}

}  // namespace island
