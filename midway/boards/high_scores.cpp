/*
 * Draws the high-score screen: six booth panels in two columns, each fed by a fresh top-three list
 * taken from the caller's span of players. ShowHighScores walks the booths in order, and
 * DrawScorePanel gathers and draws one booth at the place it is given. Booth numbers run from 1
 * here and turn into array indexes by subtracting 1, so a booth of 0 would index far out of range.
 */
#include "midway/boards/high_scores.h"

#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "common/text_format.h"
#include "midway/lot/booths.h"
#include "midway/lot/screen.h"

namespace midway {

namespace {

constexpr int kPanelRuleWidth = 34;

struct PanelPlace {
  int column;
  int row;
};
// A panel fills five rows, so the one at row 4 ends at row 8 and the last ends at row 20, above
// the key prompt on row 22. With the 34-column rule, the left panels cover columns 4-37 and the
// right ones 44-77.
constexpr PanelPlace kPanels[kBooths] = {{4, 4}, {44, 4}, {4, 10}, {44, 10}, {4, 16}, {44, 16}};

}  // namespace

std::vector<TScoreRow> GatherTopThree(std::span<const TMidwayPlayer> players, int booth) {
  return common::GatherTopThree(players, static_cast<size_t>(booth - 1));
}

void DrawScorePanel(TSession& s, int booth, int column, int row,
                    std::span<const TMidwayPlayer> players) {
  doorkit::Kit& kit = s.kit;
  const char* header = kBoothTable[static_cast<size_t>(booth - 1)].Header;
  if (s.player.BoothOpen[static_cast<size_t>(booth - 1)]) {
    common::WriteAt(kit, column, row, 14, header);
  } else {
    // A booth the caller has not opened is dimmed and marked, but its scores are still listed
    // below.
    common::WriteAt(kit, column, row, 8, std::string(header) + " " + common::Glyph(254));
  }
  common::WriteAt(kit, column, row + 1, 8, common::Repeat(196, kPanelRuleWidth));

  const std::vector<TScoreRow> rows = GatherTopThree(players, booth);
  common::DrawTopThreeRows(kit, column, row + 2, rows);
  if (rows.empty()) common::WriteAt(kit, column, row + 2, 8, "no scores yet...");
}

void ShowHighScores(TSession& s, std::span<const TMidwayPlayer> players) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::WriteCentered(kit, 1, 14, common::Glyph(15) + " MIDWAY HIGH SCORES " + common::Glyph(15));
  common::WriteCenteredWithName(kit, 2, 8, "SEASON ONE at ", s.config.BbsName, "");
  common::WriteCentered(kit, 3, 8, "best score - ties broken by career average (~)");
  for (int booth = 1; booth <= kBooths; ++booth) {
    const PanelPlace& place = kPanels[booth - 1];
    DrawScorePanel(s, booth, place.column, place.row, players);
  }
  DrawEggShelf(s);
  common::PressAnyKey(kit, 22);
}

}  // namespace midway
