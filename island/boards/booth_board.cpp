/*
 * Builds and draws one booth's block of the high-score board. RankBooth filters and ranks the
 * loaded players for a booth, and DrawBoothBoard writes the booth's name, any name given to it,
 * and the ranked rows below. Both use booth - 1 as an array index, so booth must be 1 to 6.
 */
#include "island/boards/booth_board.h"

#include <string>

#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "common/text_format.h"
#include "island/booths/booth_table.h"
#include "island/legacy/legacy_store.h"

namespace island {

std::vector<common::TScoreRow> RankBooth(std::span<const TIslandPlayer> players, int booth) {
  const auto b = static_cast<size_t>(booth - 1);
  std::vector<common::TScoreRow> list;
  for (const TIslandPlayer& p : players) {
    // A best of 0 or less means nothing to rank, so the record is left out even if it has plays.
    if (p.Best[b] <= 0) continue;
    common::InsertRanked(list, common::TScoreRow{common::Trim(p.Name), p.Best[b],
                                                 common::CareerAverage(p.Points[b], p.Plays[b])});
  }
  return list;
}

void DrawBoothBoard(TSession& s, int booth, int x, int y, std::span<const TIslandPlayer> players) {
  doorkit::Kit& kit = s.kit;
  const std::string name(BoothInfo(booth).Header);
  // The viewer's own record decides lit or dark; the scores below come from all the players.
  if (s.player.Relit[static_cast<size_t>(booth - 1)] != 0) {
    common::WriteAt(kit, x, y, 14, name);
  } else {
    common::WriteAt(kit, x, y, 8, name + " (dark)");
  }
  std::string namer, given;
  if (BoothNameFor(s, booth, namer, given)) {
    common::WriteAt(kit, x, y + 1, 6, "\"THE ");
    kit.KitWriteLiteral(common::UpperAscii(common::Printable(given, 20)));
    kit.KitWrite("\"");
  }
  // Ranks start at y + 2 whether or not a given name fills y + 1, so blocks side by side stay
  // level.
  const std::vector<common::TScoreRow> rows = RankBooth(players, booth);
  if (rows.empty()) {
    common::WriteAt(kit, x, y + 2, 8, "no scores yet");
    return;
  }
  for (size_t k = 0; k < rows.size(); ++k) {
    const int row = y + 2 + static_cast<int>(k);
    common::WriteAt(kit, x, row, 7, common::FormatText("%d. ", static_cast<int>(k + 1)));
    common::WriteNameAt(kit, x + 3, row, 7, rows[k].Name, 17);
    common::WriteAt(kit, x + 20, row, 11, common::FormatText("%5d", rows[k].Best));
    common::WriteAt(kit, x + 26, row, 8, common::FormatText("~%d", rows[k].Average));
  }
}

}  // namespace island
