/*
 * Ranks score rows and draws them. InsertRanked keeps the list sorted and at most three long on
 * each call, so rows can be fed in file order without a final sort.
 */
#include "common/top_three.h"

#include <string>
#include <utility>

#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/text_format.h"

namespace common {

namespace {

// Strict on purpose: equal rows do not outrank each other, so the earlier one stays ahead.
bool RanksAbove(const TScoreRow& row, const TScoreRow& other) {
  return other.Best < row.Best || (other.Best == row.Best && other.Average < row.Average);
}

}  // namespace

int32_t CareerAverage(int32_t points, int32_t plays) { return plays > 0 ? points / plays : 0; }

void InsertRanked(std::vector<TScoreRow>& list, TScoreRow row) {
  size_t j = 0;
  while (j < list.size() && !RanksAbove(row, list[j])) ++j;
  if (j >= kTopRows) return;
  // Makes room first: three rows shrink to two, and j is at most 2, so the insert position stays
  // valid.
  if (list.size() >= kTopRows) list.resize(kTopRows - 1);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(j), std::move(row));
}

void DrawTopThreeRows(doorkit::Kit& kit, int column, int row, std::span<const TScoreRow> rows) {
  constexpr int kNameWidth = 17;
  for (size_t k = 0; k < rows.size(); ++k) {
    const int y = row + static_cast<int>(k);
    WriteAt(kit, column, y, 7, std::to_string(k + 1) + ". ");
    WriteNameAt(kit, column + 3, y, 7, rows[k].Name, kNameWidth);
    WriteAt(kit, column + 20, y, 11, FormatText("%5d", rows[k].Best));
    WriteAt(kit, column + 26, y, 8, FormatText("~%d", rows[k].Average));
  }
}

}  // namespace common
