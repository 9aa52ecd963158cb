/*
 * Reads the players once and gives that same list to the first and last pages, while the heroes
 * page reads its own files; each page waits before the next is drawn.
 */
#include "backlot/boards/boards.h"

#include <string>
#include <vector>

#include "backlot/files/player_file.h"
#include "common/screen_kit.h"
#include "common/text_format.h"

namespace backlot {

void ShowBoards(TSession& s) {
  const std::vector<TBacklotPlayer> players = ReadBacklotPlayers(s.dir, s.kit.GetClock());
  ShowHighScores(s, players);
  ShowHeroes(s);
  ShowLogKeepers(s, players);
}

void DrawBoardHeading(TSession& s, std::string_view title) {
  const std::string mark = common::Glyph(15);
  common::WriteCentered(s.kit, 1, 15, mark + " " + std::string(title) + " " + mark);
}

std::string BoardDate(int32_t stamp) {
  if (stamp <= 0) return "--";
  // For example, 20250314 splits into 2025, 03 and 14.
  return common::FormatText("%.4d-%.2d-%.2d", stamp / 10000, stamp / 100 % 100, stamp % 100);
}

}  // namespace backlot
