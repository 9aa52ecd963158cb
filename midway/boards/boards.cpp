/*
 * Reads the players once and shows three boards in turn; the first and the last share that list.
 */
#include "midway/boards/boards.h"

#include <vector>

#include "midway/boards/high_scores.h"
#include "midway/files/player_file.h"

namespace midway {

void ShowBoards(TSession& s) {
  std::vector<TMidwayPlayer> players;
  ReadAllPlayers(s, players);
  ShowHighScores(s, players);
  ShowHeroes(s);
  ShowEggHunters(s, players);
}

}  // namespace midway
