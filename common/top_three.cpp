#include "common/top_three.h"

#include <utility>

namespace common {

namespace {

bool RanksAbove(const TScoreRow& row, const TScoreRow& other) {
  return other.Best < row.Best || (other.Best == row.Best && other.Average < row.Average);
}

}  // namespace

int32_t CareerAverage(int32_t points, int32_t plays) { return plays > 0 ? points / plays : 0; }

void InsertRanked(std::vector<TScoreRow>& list, TScoreRow row) {
  size_t j = 0;
  while (j < list.size() && !RanksAbove(row, list[j])) ++j;
  if (j >= kTopRows) return;
  if (list.size() >= kTopRows) list.resize(kTopRows - 1);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(j), std::move(row));
}

}  // namespace common
