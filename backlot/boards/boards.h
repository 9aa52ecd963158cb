#pragma once
// The boards behind [H] (high scores, the heroes of both seasons, the egg hunters and log
// keepers, each waiting for a key) and the help screen behind [?]. Built on the spot from the
// files; nothing is kept.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "backlot/files/player_record.h"
#include "backlot/shell/session.h"

namespace backlot {

// Reads the first 200 callers, then shows the three pages in a row.
void ShowBoards(TSession& s);
void ShowHighScores(TSession& s, std::span<const TBacklotPlayer> players);
void ShowHeroes(TSession& s);
void ShowLogKeepers(TSession& s, std::span<const TBacklotPlayer> players);
void ShowHelp(TSession& s);

// A page's heading: the title between two CP437 15s, centred on row 1 in colour 15.
void DrawBoardHeading(TSession& s, std::string_view title);
// A date stamp as "YYYY-MM-DD", or "--" for 0 or less.
std::string BoardDate(int32_t stamp);

}  // namespace backlot
