/*
 * Hands out each easter egg and log page once. Both award calls check the number's range, then the
 * player's flag or bit, set it, save, and only then wait on a screen, so a caller who drops there
 * keeps the find. ShowLogPage marks nothing itself and counts pages from the record, so a new page
 * must be marked before it is shown.
 */
#include "backlot/lot/awards.h"

#include <array>
#include <string>
#include <string_view>

#include "backlot/files/player_file.h"
#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "common/screen_kit.h"
#include "common/text_format.h"

namespace backlot {

namespace {

// Each fragment fits inside the page screen's box (columns 9..71) with a blank on either side.
constexpr std::array<const char*, kLogPages> kFragments = {
    "\"Day 1. Bought the lot, the wagons, the debts. Calm sea.\"",
    "\"The mirrors came with the Proprietor. I never signed.\"",
    "\"Stubs for passage. Three to an island, the old rule says.\"",
    "\"Otto keeps the charts. Otto keeps everything, bless him.\"",
    "\"When the last light goes out, we sail for no chart.\"",
};

constexpr bool FitTheBox() {
  for (const char* fragment : kFragments) {
    // Columns 9..71 make 63, and a blank at each end leaves 61.
    if (std::string_view(fragment).size() > 61) return false;
  }
  return true;
}
static_assert(FitTheBox(), "every fragment fits inside the page's box");

}  // namespace

// Pages count from 1. A number outside the table makes at() throw, and ShowLogPage passes its page
// on unchecked.
const char* LogFragment(int page) { return kFragments.at(static_cast<size_t>(page - 1)); }

bool AwardEgg(TSession& s, int egg) {
  if (egg < 1 || egg > kEggs) return false;
  uint8_t& found = s.player.EggFound[egg - 1];
  if (found != 0) return false;
  found = 1;
  SaveBacklotPlayer(s);
  PlayTune(s, TuneEgg);

  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::DrawBox(kit, 10, 7, 70, 16, 13, true);
  common::WriteCentered(kit, 9, 15, "* EASTER EGG FOUND! *");
  const TEggInfo& info = EggInfo(egg);
  const std::string title = info.Title;
  // The 78 is an 80-column row less the glyph and its space: a title of 20 characters puts the
  // glyph in column 29 and the text in 31..50.
  common::WriteAt(kit, (78 - static_cast<int>(title.size())) / 2, 11, info.Colour,
                  common::Glyph(info.Glyph) + " ");
  kit.KitTextAttr(11);
  kit.KitWrite(title);
  common::WriteCentered(kit, 13, 10, "+1 egg point - it takes its place on your shelf.");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 19);
  return true;
}

bool AwardLogPage(TSession& s, int page) {
  if (page < 1 || page > kLogPages) return false;
  // Page 1 is the lowest bit, so page 3 is 1 << 2, or 4.
  const uint8_t bit = static_cast<uint8_t>(1u << (page - 1));
  if ((s.player.LogPages & bit) != 0) return false;
  s.player.LogPages |= bit;
  SaveBacklotPlayer(s);
  ShowLogPage(s, page);
  return true;
}

void ShowLogPage(TSession& s, int page) {
  PlayTune(s, TunePage);

  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::DrawBox(kit, 8, 6, 72, 17, 6, true);
  common::WriteCentered(kit, 8, 14,
                        common::FormatText("A PAGE OF THE RINGMASTER'S LOG   (%d of %d)",
                                           PagesFound(s.player), kLogPages));
  common::WriteCentered(kit, 10, 7, "Brittle paper, older than the Barker, older than the fair.");
  common::WriteCentered(kit, 11, 7, "In one corner, hand-inked: a coastline that is on no chart.");
  common::WriteCentered(kit, 13, 11, LogFragment(page));
  // The count includes the page just awarded, so the hint comes with whichever page completes the
  // set, not with page 5 as such.
  if (PagesFound(s.player) == kLogPages) {
    common::WriteCentered(kit, 15, 13,
                          "The pages... they want to be together.  [V] on the midway.");
  }
  DrawEggShelf(s);
  common::PressAnyKey(kit, 20);
}

}  // namespace backlot
