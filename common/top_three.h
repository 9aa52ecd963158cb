#pragma once
// A booth's high-score list, as every season's boards rank it: the top three by best score, a
// tie on best to the higher career average, a full tie to the player earlier in the file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/text.h"
#include "doorkit/kit.h"

namespace common {

inline constexpr size_t kTopRows = 3;

struct TScoreRow {
  std::string Name;  // blanks trimmed
  int32_t Best = 0;
  int32_t Average = 0;  // BoothPoints div Plays, 0 if never played
};

// Career average at a booth: points div plays, 0 when never (or, damaged, negatively) played.
int32_t CareerAverage(int32_t points, int32_t plays);

// Puts row into a list of at most three, after every row that ranks at least as high; a row
// that would come fourth is dropped, and a full list loses its third.
void InsertRanked(std::vector<TScoreRow>& list, TScoreRow row);

// The top three of players (in file order) at booth index b (0-based) of their Plays, Best and
// BoothPoints arrays. Players who never scored there (best 0 or less) are left out.
template <typename Player>
std::vector<TScoreRow> GatherTopThree(std::span<const Player> players, size_t b) {
  std::vector<TScoreRow> list;
  for (const Player& player : players) {
    if (player.Best[b] <= 0) continue;
    InsertRanked(list, TScoreRow{Trim(player.Name), player.Best[b],
                                 CareerAverage(player.BoothPoints[b], player.Plays[b])});
  }
  return list;
}

// The rows as every season's boards show them, the first on row: "%d. " and the name's first
// 17 bytes (literally) at column in colour 7, the best "%5d" at column + 20 in colour 11, the
// average "~%d" at column + 26 in colour 8.
void DrawTopThreeRows(doorkit::Kit& kit, int column, int row, std::span<const TScoreRow> rows);

}  // namespace common
