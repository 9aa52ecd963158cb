#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/games/games.h"
#include "island/games/shell_rules.h"
#include "tests/island/games/game_bench.h"

namespace island {
namespace {

struct TRoundPlan {
  int pearlShown;  // where the pearl is put before the swaps
  std::vector<TSwap> swaps;
  int pearl;  // where it ends up
  bool glint;
};

// The rounds as the game will draw them from a generator seeded alike.
std::vector<TRoundPlan> PlanRounds(uint64_t seed, int luck) {
  common::Random twin(seed);
  std::vector<TRoundPlan> rounds;
  for (int round = 1; round <= kShellRounds; ++round) {
    TRoundPlan plan;
    plan.pearlShown = plan.pearl = twin.Between(1, 3);
    for (int n = 0; n < SwapCount(round); ++n) {
      plan.swaps.push_back(DrawSwap(twin));
      plan.pearl = PearlAfterSwap(plan.pearl, plan.swaps.back());
    }
    plan.glint = PearlGlints(twin.Between(0, 99), luck);
    rounds.push_back(plan);
  }
  return rounds;
}

class ShellGameTest : public GameBench {
 protected:
  static constexpr uint64_t kSeed = 21;
  ShellGameTest() { Seed(kSeed); }

  // Calls for each round: true calls the pearl's shell, false a wrong one, 'q' quits.
  void Call(const std::vector<char>& calls) {
    const std::vector<TRoundPlan> plan = PlanRounds(kSeed, session.player.Luck);
    for (std::size_t i = 0; i < calls.size(); ++i) {
      std::string key = "q";
      if (calls[i] == 'r') key = std::to_string(plan[i].pearl);
      if (calls[i] == 'w') key = std::to_string(plan[i].pearl % 3 + 1);
      WhenAsked(Both(Showing("Round " + std::to_string(i + 1) + " of 5"), Showing("Which shell?")),
                key);
    }
    // Whatever the egg's screen asks.
    for (int i = 0; i < 4; ++i) WhenAsked(AnyScreen(), " ");
  }
};

TEST_F(ShellGameTest, FiveCalledRightScores100AndFindsTheEgg) {
  Call({'r', 'r', 'r', 'r', 'r'});
  EXPECT_EQ(PlayShellGame(session), 100);
  EXPECT_EQ(session.player.Eggs[kPearlEgg - 1], 1);
  EXPECT_EQ(PauseCount(1200), 5u);
  EXPECT_EQ(StrayControls(), 0);  // the egg's circle is byte 9
}

TEST_F(ShellGameTest, TheEggAlreadyFoundStaysFoundAndTheScoreIsTheSame) {
  session.player.Eggs[kPearlEgg - 1] = 1;
  Call({'r', 'r', 'r', 'r', 'r'});
  EXPECT_EQ(PlayShellGame(session), 100);
  EXPECT_EQ(session.player.Eggs[kPearlEgg - 1], 1);
}

TEST_F(ShellGameTest, QuittingInRoundFourWithTwoRightScores40) {
  Call({'r', 'w', 'r', 'q'});
  EXPECT_EQ(PlayShellGame(session), 40);
  EXPECT_EQ(session.player.Eggs[kPearlEgg - 1], 0);
  EXPECT_EQ(Screen().Text(4, 3, 22), "Round 4 of 5   Right 2");
}

TEST_F(ShellGameTest, ThePearlIsShownThenTheShellsSwapAsArrows) {
  const std::vector<TRoundPlan> plan = PlanRounds(kSeed, 0);
  Call({'r', 'q'});
  EXPECT_EQ(PlayShellGame(session), 20);

  const VirtualScreen shown = ScreenAtPause(1100);
  EXPECT_EQ(shown.Find("The pearl goes under..."), (VirtualScreen::Position{29, 14}));
  for (int shell = 1; shell <= 3; ++shell) {
    SCOPED_TRACE(shell);
    const int x = ShellColumn(shell);
    EXPECT_EQ(shown.Text(x - 2, 9, 5), " /^\\ ");
    EXPECT_EQ(shown.Text(x - 2, 10, 5), "/___\\");
    EXPECT_EQ(shown.Fg(x - 1, 9), 6);
    EXPECT_EQ(shown.Cp437At(x, 11), shell == plan[0].pearlShown ? 248 : 32);
    if (shell == plan[0].pearlShown) {
      EXPECT_EQ(shown.Fg(x, 11), 15);
    }
    for (int c = x - 2; c <= x + 2; ++c) EXPECT_EQ(shown.Cp437At(c, 12), 196);
    EXPECT_EQ(shown.Fg(x, 12), 8);
  }
  const VirtualScreen down = ScreenAtPause(300);
  for (int shell = 1; shell <= 3; ++shell) {
    const int x = ShellColumn(shell);
    EXPECT_EQ(down.Text(x - 2, 9, 5), "     ");
    EXPECT_EQ(down.Text(x - 2, 10, 5), " /^\\ ");
    EXPECT_EQ(down.Text(x - 2, 11, 5), "/___\\");
  }
  // Round 1: three swaps of 375 ms, each three flashes of 187 ms on and 187 off.
  EXPECT_EQ(PauseCount(187), 18u);
  const TSwap first = plan[0].swaps[0];
  const VirtualScreen arrows = ScreenAtPause(187, 0);
  EXPECT_EQ(arrows.Cp437At(ShellColumn(first.a), 10), '<');
  EXPECT_EQ(arrows.Cp437At(ShellColumn(first.b), 10), '>');
  EXPECT_EQ(arrows.Fg(ShellColumn(first.a), 10), 14);
  EXPECT_EQ(arrows.Text(ShellColumn(first.a) - 2, 10, 5), "  <  ");
  const VirtualScreen back = ScreenAtPause(187, 1);
  EXPECT_EQ(back.Text(ShellColumn(first.a) - 2, 10, 5), " /^\\ ");
  // A flash sends only the three cells of each top that change.
  EXPECT_LE(MaxFrameBytes(187), 40u);

  const VirtualScreen verdict = ScreenAtPause(1200);
  EXPECT_EQ(verdict.Find("THE PEARL.  Called it."), (VirtualScreen::Position{30, 14}));
  EXPECT_EQ(verdict.Fg(30, 14), 10);
  EXPECT_EQ(verdict.Cp437At(ShellColumn(plan[0].pearl), 11), 248);
  EXPECT_EQ(verdict.Text(ShellColumn(plan[0].pearl) - 2, 10, 5), "/___\\");
}

TEST_F(ShellGameTest, AWrongCallLiftsThePearlsShellToo) {
  const std::vector<TRoundPlan> plan = PlanRounds(kSeed, 0);
  Call({'w', 'q'});
  EXPECT_EQ(PlayShellGame(session), 0);
  const VirtualScreen verdict = ScreenAtPause(1200);
  const int called = plan[0].pearl % 3 + 1;
  const std::string text = "Empty.  It was under " + std::to_string(plan[0].pearl) + ".";
  EXPECT_EQ(verdict.Find(text), (VirtualScreen::Position{29, 14}));
  EXPECT_EQ(verdict.Fg(29, 14), 12);
  EXPECT_EQ(verdict.Text(ShellColumn(called) - 2, 10, 5), "/___\\");
  EXPECT_EQ(verdict.Cp437At(ShellColumn(called), 11), ' ');
  EXPECT_EQ(verdict.Cp437At(ShellColumn(plan[0].pearl), 11), 248);
  EXPECT_EQ(verdict.Music().back(), "T140O1L16FC");
}

TEST_F(ShellGameTest, LuckShowsAGlintOfThePearl) {
  session.player.Luck = 10;
  uint64_t seed = 1;
  while (!PlanRounds(seed, 10)[0].glint) ++seed;
  Seed(seed);
  const std::vector<TRoundPlan> plan = PlanRounds(seed, 10);
  WhenAsked(Showing("Which shell?"), "q");
  EXPECT_EQ(PlayShellGame(session), 0);
  const int x = ShellColumn(plan[0].pearl);
  const VirtualScreen glint = ScreenAtPause(140);
  EXPECT_EQ(glint.Cp437At(x, 11), 248);
  EXPECT_EQ(glint.Fg(x, 11), 15);
  const VirtualScreen after = Screen();
  EXPECT_EQ(after.Cp437At(x, 11), '_');
  EXPECT_EQ(after.Fg(x, 11), 6);
  EXPECT_EQ(after.Find("(a glint, for a moment.  LUCK.)"), (VirtualScreen::Position{25, 15}));
  EXPECT_EQ(after.Fg(25, 15), 8);
  EXPECT_EQ(after.Find("Which shell?  [1] [2] [3]"), (VirtualScreen::Position{28, 14}));
}

}  // namespace
}  // namespace island
