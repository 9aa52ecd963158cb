#include "island/games/shell_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace island {
namespace {

TEST(ShellRules, RoundsGetMoreSwapsAndFasterOnes) {
  EXPECT_EQ(SwapCount(1), 3);
  EXPECT_EQ(SwapCount(5), 7);
  EXPECT_EQ(SwapTimeMs(1), 375);
  EXPECT_EQ(SwapTimeMs(5), 195);
  EXPECT_EQ(ShellColumn(1), 22);
  EXPECT_EQ(ShellColumn(3), 58);
  EXPECT_EQ(ShellScore(5), 100);
  EXPECT_EQ(ShellScore(2), 40);
}

TEST(ShellRules, ASwapIsTwoDifferentShellsAndEveryPairComes) {
  common::Random random(11);
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 600; ++i) {
    const TSwap swap = DrawSwap(random);
    ASSERT_NE(swap.a, swap.b);
    ASSERT_GE(swap.a, 1);
    ASSERT_LE(swap.a, 3);
    ASSERT_GE(swap.b, 1);
    ASSERT_LE(swap.b, 3);
    seen.insert({swap.a, swap.b});
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(ShellRules, ThePearlFollowsItsShell) {
  const TSwap swap{1, 3};
  EXPECT_EQ(PearlAfterSwap(1, swap), 3);
  EXPECT_EQ(PearlAfterSwap(3, swap), 1);
  EXPECT_EQ(PearlAfterSwap(2, swap), 2);
}

TEST(ShellRules, TheGlintComesBelowFiveTimesLuck) {
  EXPECT_FALSE(PearlGlints(0, 0));
  EXPECT_TRUE(PearlGlints(24, 5));
  EXPECT_FALSE(PearlGlints(25, 5));
  EXPECT_TRUE(PearlGlints(49, 10));
}

}  // namespace
}  // namespace island
