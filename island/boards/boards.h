#pragma once
// The three boards the walking map opens with [H]: the island's high scores by booth, the
// heroes of all three seasons, and the egg hunters and chart keepers.
#include <string_view>

#include "island/session.h"

namespace island {

inline constexpr int kBoardRecords = 200;  // records (and heroes of each season) a board reads

// The three one after another, each ending on a key.
void ShowBoards(TSession& s);

void ShowHighScoresBoard(TSession& s);
void ShowHeroesBoard(TSession& s);
void ShowEggHuntersBoard(TSession& s);

// An ending's name: season 1..3, ending 1..3; "-" for anything else (a damaged byte).
std::string_view SeasonEndingName(int season, int ending);

}  // namespace island
