/*
 * Draws two full screens about marks left by finishers: the carved lighthouse rail, and the find
 * of a cache. The rail takes its notes from a legacy index, either loaded on the spot or handed in
 * by a caller that already has one. Both screens wait for a key before returning, and neither
 * changes the player or the legacy records.
 */
#include "island/legacy/legacy_screens.h"

#include <algorithm>
#include <string>

#include "common/name_text.h"
#include "common/screen_kit.h"
#include "island/legacy/legacy_store.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/tunes.h"

namespace island {

namespace {

constexpr int kRailRows = 12;

}  // namespace

void ShowRail(TSession& s) { ShowRail(s, LoadLegacy(s)); }

void ShowRail(TSession& s, const TLegacyIndex& legacy) {
  const int n = legacy.Count(kCarvedRail);
  // With no carvings the old screen stays as it is and no key is awaited.
  if (n == 0) return;
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::WriteCentered(kit, 1, 15,
                        common::Glyph(15) + " THE LIGHTHOUSE RAIL " + common::Glyph(15));
  common::WriteCentered(kit, 2, 8,
                        "iron, salt-pitted, and carved by everyone who ever settled the account:");
  const int shown = std::min(n, kRailRows);
  for (int k = 0; k < shown; ++k) {
    // Index 0 is the newest note. k stays below n, so there is a note for each row from 4 to at
    // most 15.
    const auto note = legacy.Newest(kCarvedRail, k);
    const int row = 4 + k;
    // Names stop after 18 columns, at column 21, which leaves a blank before the quotation mark at
    // 23.
    common::WriteNameAt(kit, 4, row, 14, note->Name,
                        std::min<int>(18, static_cast<int>(note->Name.size())));
    const std::string text = note->Text.substr(0, 50);
    common::WriteAt(kit, 23, row, 7, "\"");
    kit.KitWriteLiteral(text);
    kit.KitWrite("\"");
  }
  if (n > kRailRows) {
    common::WriteCentered(kit, 4 + shown, 8,
                          "(the latest twelve of " + std::to_string(n) + ".  the rail is long.)");
  }
  DrawStatusBar(s);
  PressAnyKey(kit, 19);
}

// Only tells of the gift: the doubloons and the kettle are not added here.
void ShowCache(TSession& s, std::string_view giver) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  PlayTune(s, TuneFind);
  common::DrawBox(kit, 8, 6, 72, 17, 14, true);
  common::WriteCentered(kit, 8, 15, "* A CASTAWAY'S CACHE *");
  common::WriteCentered(kit, 10, 7,
                        "Under a flat stone above the tide line: a bundle in sailcloth.");
  common::WriteCentered(kit, 11, 7, "Inside, doubloons, a dented kettle, and a note in pencil.");
  common::WriteCentered(kit, 13, 11, "\"Somebody was here before you.  Somebody kind.\"");
  common::WriteCenteredWithName(kit, 14, 11, "- ", giver.substr(0, 30), "");
  common::WriteCentered(kit, 15, 8, "(+12 doubloons, a proper kettle for your camp)");
  DrawStatusBar(s);
  PressAnyKey(kit, 20);
}

}  // namespace island
