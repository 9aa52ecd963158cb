#pragma once
// The boards behind [H]: high scores, heroes and egg hunters, each waiting for a key.
#include <span>
#include <vector>

#include "midway/files/player_record.h"
#include "midway/shell/session.h"

namespace midway {

// Reads the first 200 players, then shows the three boards in a row.
void ShowBoards(TSession& s);

// The heroes in finishing order, the first 15 of them.
void ShowHeroes(TSession& s);

// Players with at least one egg, most eggs first, file order among equals.
std::vector<const TMidwayPlayer*> RankEggHunters(std::span<const TMidwayPlayer> players);
// The first 15 of them with their shelves.
void ShowEggHunters(TSession& s, std::span<const TMidwayPlayer> players);

}  // namespace midway
