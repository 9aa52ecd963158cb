#pragma once
// One booth's block of the island's high-score board, and how its top three are ranked.
#include <span>
#include <vector>

#include "common/top_three.h"
#include "island/files/player_record.h"
#include "island/session.h"

namespace island {

// The top three of booth 1..6 in file order: by best (above 0 only), then career average
// (points div plays), a full tie keeping file order; names trimmed.
std::vector<common::TScoreRow> RankBooth(std::span<const TIslandPlayer> players, int booth);

// At (x, y): the booth's name (lit or dark by the caller's own record), the name a finisher gave
// it, and its top three or "no scores yet".
void DrawBoothBoard(TSession& s, int booth, int x, int y, std::span<const TIslandPlayer> players);

}  // namespace island
