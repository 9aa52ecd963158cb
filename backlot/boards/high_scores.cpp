// Page 1 of the boards: the six booths' top three, by best score, ties to the higher average,
// then to the caller earlier in the file.
#include <string>
#include <vector>

#include "backlot/boards/boards.h"
#include "backlot/lot/booths.h"
#include "backlot/lot/screen.h"
#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/top_three.h"

namespace backlot {

namespace {

struct TPlace {
  int Column, Row;
};
constexpr TPlace kBoards[kBooths] = {{5, 5}, {44, 5}, {5, 11}, {44, 11}, {5, 17}, {44, 17}};

// One booth's board: its title (grey with a block while the booth is dark for the caller
// looking) and up to three rows.
void DrawBoard(TSession& s, int booth, std::span<const TBacklotPlayer> players) {
  doorkit::Kit& kit = s.kit;
  const auto [x, y] = kBoards[booth - 1];
  const std::string title = BoothInfo(booth).ResultName;
  if (s.player.BoothOpen[static_cast<size_t>(booth - 1)] != 0) {
    common::WriteAt(kit, x, y, 14, title);
  } else {
    common::WriteAt(kit, x, y, 8, title + " " + common::Glyph(254));
  }
  const std::vector<common::TScoreRow> rows =
      common::GatherTopThree(players, static_cast<size_t>(booth - 1));
  common::DrawTopThreeRows(kit, x, y + 2, rows);
  if (rows.empty()) common::WriteAt(kit, x, y + 2, 8, "no scores yet");
}

}  // namespace

void ShowHighScores(TSession& s, std::span<const TBacklotPlayer> players) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  DrawBoardHeading(s, "BACK LOT HIGH SCORES");
  common::WriteCenteredWithName(kit, 2, 8, "SEASON TWO: AFTER HOURS at ", s.config.BbsName, "");
  common::WriteCentered(kit, 3, 8, "best score - ties broken by career average (~)");
  for (int booth = 1; booth <= kBooths; ++booth) DrawBoard(s, booth, players);
  DrawEggShelf(s);
  common::PressAnyKey(kit, 22);
}

}  // namespace backlot
