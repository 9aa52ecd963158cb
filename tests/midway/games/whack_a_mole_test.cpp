/*
 * Plays the mole game with scripted keys on a virtual clock, and checks the rules behind it as
 * plain functions. The moles are random, so the tests seed a second generator with the same value,
 * work out the moles in advance and queue the matching digits before the game runs. Score,
 * messages, tunes and elapsed time are then compared with what those moles call for. This works
 * only while the helper draws in the same order as the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midway/games/mole_rules.h"
#include "midway/lot/booths.h"
#include "midway/lot/tunes.h"
#include "tests/midway/midway_fixture.h"

namespace midway {
namespace {

TEST(MoleRules, HolesFollowTheKeypad) {
  const struct {
    int hole, column, row, digit;
  } cases[] = {
      {0, 28, 9, 7},  {1, 38, 9, 8},  {2, 48, 9, 9},  {3, 28, 12, 4}, {4, 38, 12, 5},
      {5, 48, 12, 6}, {6, 28, 15, 1}, {7, 38, 15, 2}, {8, 48, 15, 3},
  };
  // The table fits 28 + 10 * (hole % 3) for the column, 9 + 3 * (hole / 3) for the row and 7 - 3 *
  // (hole / 3) + hole % 3 for the digit: hole 5 gives 48, 12 and 6.
  for (const auto& c : cases) {
    EXPECT_EQ(HoleColumn(c.hole), c.column) << c.hole;
    EXPECT_EQ(HoleRow(c.hole), c.row) << c.hole;
    EXPECT_EQ(HoleDigit(c.hole), c.digit) << c.hole;
  }
}

TEST(MoleRules, TimeShrinksTo730) {
  int ms = kFirstMoleMs;
  std::vector<int> times;
  for (int mole = 1; mole <= kMoles; ++mole) {
    // Stored before it is shortened, so the first mole gets the full 1300 and the twentieth has
    // lost 19 * 30 = 570, which leaves 730.
    times.push_back(ms);
    ms = NextMoleMs(ms);
  }
  EXPECT_EQ(times.front(), 1300);
  EXPECT_EQ(times[1], 1270);
  EXPECT_EQ(times.back(), 730);
  EXPECT_EQ(NextMoleMs(730), 700);
  EXPECT_EQ(NextMoleMs(700), 700);
  // The limit of 700 stops further shrinking but does not clamp the result: 701 is still above it
  // and loses the full 30.
  EXPECT_EQ(NextMoleMs(701), 671);
}

struct Mole {
  int hole;
  bool golden;
};

class WhackAMoleGame : public MidwayTest {
 protected:
  // The moles the game will draw from a generator seeded with seed.
  static std::vector<Mole> MolesOf(uint64_t seed) {
    common::Random twin(seed);
    std::vector<Mole> moles;
    for (int i = 0; i < kMoles; ++i) {
      // Two draws for each mole, the hole first and then the golden roll, which wins on 0 to 7 of
      // 100. Swapping or dropping one would shift the later moles away from the game's.
      const int hole = twin.Below(kMoleHoles);
      moles.push_back({hole, twin.Below(100) < 8});
    }
    return moles;
  }
  // Seeds the game with the first seed whose first mole fits.
  std::vector<Mole> SeedWhere(bool (*fits)(const Mole&)) {
    // The search is bounded, so a condition that no seed meets ends in a recorded failure instead
    // of an endless loop. Trying a seed uses a separate generator; the game's own is seeded only
    // on a match.
    for (uint64_t seed = 1; seed < 2000; ++seed) {
      auto moles = MolesOf(seed);
      if (fits(moles[0])) {
        random.Seed(seed);
        return moles;
      }
    }
    ADD_FAILURE() << "no seed fits";
    return MolesOf(kSeed);
  }
  static std::string Digit(int hole) { return std::to_string(HoleDigit(hole)); }
};

TEST_F(WhackAMoleGame, HittingEveryMoleScoresFiveOrFifteenEach) {
  const auto moles = MolesOf(kSeed);
  int expected = 0;
  for (const Mole& m : moles) {
    terminal.KeyAfter(20, Digit(m.hole));  // each mole comes at once after the last is hit
    expected += m.golden ? 15 : 5;
  }
  EXPECT_EQ(WhackAMole(session), expected);
  const auto screen = Screen();
  EXPECT_EQ(screen.Text(4, 6, 16), "Mole 20 of 20   ");
  EXPECT_EQ(screen.Text(4, 8, 5), "BONK!");
  for (int hole = 0; hole < kMoleHoles; ++hole) {
    EXPECT_EQ(screen.Text(HoleColumn(hole), HoleRow(hole), 3), "(_)") << hole;
    EXPECT_EQ(screen.Fg(HoleColumn(hole), HoleRow(hole)), 8) << hole;
    EXPECT_EQ(screen.Text(HoleColumn(hole) + 1, HoleRow(hole) + 1, 1), Digit(hole)) << hole;
    EXPECT_EQ(screen.Fg(HoleColumn(hole) + 1, HoleRow(hole) + 1), 7) << hole;
  }
}

TEST_F(WhackAMoleGame, AMoleIsShownAtItsHoleUntilHit) {
  const auto moles = MolesOf(kSeed);
  terminal.KeyAfter(20, Digit(moles[0].hole));
  terminal.KeyAfter(20, "q");
  WhackAMole(session);
  // The screen as it stood at the first key, with the mole still up; the final screen would come
  // too late to show it.
  const auto screen = ScreenAtKey(0);
  const int column = HoleColumn(moles[0].hole), row = HoleRow(moles[0].hole);
  EXPECT_EQ(screen.Text(column, row, 3), moles[0].golden ? "($)" : "(@)");
  EXPECT_EQ(screen.Fg(column, row), moles[0].golden ? 14 : 6);
  EXPECT_EQ(screen.Text(4, 6, 27), "Mole  1 of 20   Score: 0   ");
  EXPECT_EQ(ScreenAtKey(1).Text(4, 6, 27),
            moles[0].golden ? "Mole  2 of 20   Score: 15  " : "Mole  2 of 20   Score: 5   ");
}

TEST_F(WhackAMoleGame, GoldenMoleScoresFifteen) {
  const auto moles = SeedWhere([](const Mole& m) { return m.golden; });
  session.MusicOn = true;
  terminal.KeyAfter(20, Digit(moles[0].hole));
  // Quits during the second mole, so the 15 points are the first mole's alone. The capital letter
  // works like the small one used in the other tests.
  terminal.KeyAfter(20, "Q");
  EXPECT_EQ(WhackAMole(session), 15);
  const auto screen = Screen();
  EXPECT_EQ(screen.Text(4, 8, 32), "BONK! A golden mole! +15        ");
  EXPECT_EQ(screen.Fg(4, 8), 11);
  EXPECT_EQ(screen.Music(), std::vector<std::string>{TuneHit});
}

struct TopLeftCase {
  const char* key;
  int score;
  const char* message;
  int colour;
};

class TopLeftHole : public WhackAMoleGame, public ::testing::WithParamInterface<TopLeftCase> {};

// The keypad's top-left key is 7; the 1 below it belongs to the bottom-left hole.
TEST_P(TopLeftHole, AnswersToSevenOnly) {
  const TopLeftCase& c = GetParam();
  SeedWhere([](const Mole& m) { return m.hole == 0 && !m.golden; });
  terminal.KeyAfter(20, c.key);
  // Comes long before a mole's 1300 ms run out, so for key 1 the giggling message is the answer to
  // the wrong digit itself, not to a timeout.
  terminal.KeyAfter(20, "q");
  EXPECT_EQ(WhackAMole(session), c.score);
  const auto screen = Screen();
  EXPECT_EQ(screen.Text(4, 8, 32), c.message);
  EXPECT_EQ(screen.Fg(4, 8), c.colour);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TopLeftHole,
    ::testing::Values(TopLeftCase{"7", 5, "BONK! +5                        ", 10},
                      TopLeftCase{"1", 0, "It ducks back down, giggling.   ", 8}));

TEST_F(WhackAMoleGame, AKeyPressedBeforeTheMoleIsDrained) {
  const auto moles = MolesOf(kSeed);
  terminal.Key(Digit(moles[0].hole));  // already waiting when the game starts
  // Falls 20 ms after the first mole's time is over, so that mole ends unanswered and the quit
  // reaches the second. Had the waiting digit counted, the score would not be 0.
  terminal.KeyAt(clock.NowMs() + 1300 + 20, "q");
  EXPECT_EQ(WhackAMole(session), 0);
  EXPECT_EQ(Screen().Text(4, 8, 29), "It ducks back down, giggling.");
}

TEST_F(WhackAMoleGame, UnansweredMolesTakeShrinkingTimes) {
  session.MusicOn = true;
  const int64_t start = clock.NowMs();
  EXPECT_EQ(WhackAMole(session), 0);
  // 1300, 1270 ... 730 ms, each frame rounded up to the 20 ms polls: 20300 + 10 x 10.
  EXPECT_EQ(clock.NowMs() - start, 20400);
  EXPECT_EQ(Screen().Music(), std::vector<std::string>(kMoles, TuneMiss));
}

TEST_F(WhackAMoleGame, QuitKeepsThePointsSoFar) {
  const auto moles = MolesOf(kSeed);
  int expected = 0;
  for (int i = 0; i < 3; ++i) {
    terminal.KeyAfter(20, Digit(moles[static_cast<size_t>(i)].hole));
    expected += moles[static_cast<size_t>(i)].golden ? 15 : 5;
  }
  terminal.KeyAfter(20, "q");
  EXPECT_EQ(WhackAMole(session), expected);
}

}  // namespace
}  // namespace midway
