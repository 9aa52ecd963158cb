#include "island/games/striker_rules.h"

#include <gtest/gtest.h>

namespace island {
namespace {

TEST(StrikerRules, RailLabelsRunFrom100DownTo10) {
  EXPECT_EQ(StrikerRowLabel(kStrikerRailTop), 100);
  EXPECT_EQ(StrikerRowLabel(kStrikerRailBottom), 10);
}

struct TRuleSwingCase {
  int power;
  int topRow;
  bool bell;
  int counts;
};

TEST(StrikerRules, PuckHeightAndWhatASwingCounts) {
  const TRuleSwingCase cases[] = {
      {0, 16, false, 0},   {9, 16, false, 9},  {10, 15, false, 10}, {14, 15, false, 14},
      {40, 12, false, 40}, {89, 8, false, 89}, {90, 7, false, 90},  {97, 7, false, 97},
      {98, 7, true, 100},  {99, 7, true, 100}, {100, 7, true, 100},
  };
  for (const TRuleSwingCase& c : cases) {
    SCOPED_TRACE(c.power);
    EXPECT_EQ(PuckTopRow(c.power), c.topRow);
    EXPECT_EQ(RingsBell(c.power), c.bell);
    EXPECT_EQ(SwingCounts(c.power), c.counts);
  }
}

}  // namespace
}  // namespace island
