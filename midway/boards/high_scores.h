#pragma once
// The booths' high-score lists: three rows per booth, computed on the spot from the players.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/top_three.h"
#include "midway/files/player_record.h"
#include "midway/shell/session.h"

namespace midway {

using common::TScoreRow;

// The top three at booth 1-6 by best score; a tie on best goes to the higher average, a full
// tie to the player earlier in the file. Players who never scored there are left out.
std::vector<TScoreRow> GatherTopThree(std::span<const TMidwayPlayer> players, int booth);

// One booth's panel at (column, row): title, rule and up to three rows.
void DrawScorePanel(TSession& s, int booth, int column, int row,
                    std::span<const TMidwayPlayer> players);

// The six booths' panels on one screen, then a key.
void ShowHighScores(TSession& s, std::span<const TMidwayPlayer> players);

}  // namespace midway
