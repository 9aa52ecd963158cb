/*
 * Checks the balloon booth twice over: first its rule functions alone, then whole games of
 * BalloonDarts in virtual time. A playing test searches for a seed whose draws suit its case,
 * repeats those draws with a second generator to know the prizes, scripts the keys on a bench made
 * with that seed and then runs the game. The score, the screens during the pauses and the tunes
 * tell what happened. This holds as long as the game draws the shuffle first and then one roll of
 * 100 per dart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "midway/games/balloon_rules.h"
#include "midway/lot/booths.h"
#include "midway/lot/tunes.h"
#include "tests/midway/midway_fixture.h"

namespace midway::booth_test {
namespace {

// --- rules -----------------------------------------------------------------------------

TEST(BalloonDartsRules, ShuffleKeepsTheFifteenPrizes) {
  TPrizeGrid sorted = kBalloonPrizes;
  std::sort(sorted.begin(), sorted.end());
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    common::Random random(seed);
    TPrizeGrid grid = ShufflePrizes(random);
    std::sort(grid.begin(), grid.end());
    EXPECT_EQ(grid, sorted) << "seed " << seed;
  }
}

TEST(BalloonDartsRules, ShuffleIsTheGeneratorsAndPutsGoldAnywhere) {
  common::Random a(7), b(7);
  EXPECT_EQ(ShufflePrizes(a), ShufflePrizes(b));
  std::array<bool, kBalloons> goldSeen{};
  for (uint64_t seed = 1; seed <= 2000; ++seed) {
    common::Random random(seed);
    const TPrizeGrid grid = ShufflePrizes(random);
    goldSeen[std::find(grid.begin(), grid.end(), 50) - grid.begin()] = true;
  }
  for (int i = 0; i < kBalloons; ++i) EXPECT_TRUE(goldSeen[i]) << "place " << i;
}

TEST(BalloonDartsRules, PrizeOfBalloonColumnRow) {
  TPrizeGrid grid{};
  // With its own index as prize a balloon names its place: the index is 3 * column + row, so
  // column 4, row 2 must give 3 * 4 + 2 = 14.
  for (int i = 0; i < kBalloons; ++i) grid[i] = i;
  EXPECT_EQ(PrizeAt(grid, 0, 0), 0);
  EXPECT_EQ(PrizeAt(grid, 0, 2), 2);
  EXPECT_EQ(PrizeAt(grid, 1, 0), 3);
  EXPECT_EQ(PrizeAt(grid, 4, 2), 14);
}

TEST(BalloonDartsRules, DartsDrift) {
  struct Case {
    int c, r, reached;
  };
  // The rolls sit on both sides of the limits 20 and 40. In a middle column 0-19 goes left, 20-39
  // right and the rest straight. The edges differ: from column 0 a left drift is turned round, so
  // 0-39 goes right, while from column 4 a right drift is dropped, so roll 20 stays at 4.
  const Case cases[] = {
      {0, 0, 1},  {0, 19, 1}, {0, 39, 1}, {0, 40, 0}, {0, 99, 0},   // column 1: right 40%
      {2, 0, 1},  {2, 19, 1}, {2, 20, 3}, {2, 39, 3}, {2, 40, 2},   // middle: 20% each way
      {1, 19, 0}, {3, 39, 4},                                       //
      {4, 0, 3},  {4, 19, 3}, {4, 20, 4}, {4, 39, 4}, {4, 99, 4}};  // column 5: left 20%
  for (const Case& c : cases) {
    EXPECT_EQ(DriftColumn(c.c, c.r), c.reached) << "c " << c.c << " r " << c.r;
  }
}

TEST(BalloonDartsRules, ColoursRunDiagonally) {
  struct Case {
    int c, r, colour;
  };
  // The colour follows (c + r) % 5 in these rows: 0 to 4 give 12, 10, 14, 13, 11. Column 4, row 1
  // adds up to 5 and so starts again at 12.
  const Case cases[] = {{0, 0, 12}, {1, 0, 10}, {2, 0, 14}, {3, 0, 13}, {4, 0, 11},
                        {0, 1, 10}, {4, 1, 12}, {4, 2, 10}, {2, 2, 11}, {3, 2, 12}};
  for (const Case& c : cases) EXPECT_EQ(BalloonColour(c.c, c.r), c.colour);
}

// --- playing -----------------------------------------------------------------------------

constexpr int64_t kPopMs = 700;

// The game's draws: the shuffled prizes, then one drift roll per dart.
struct TDraws {
  TPrizeGrid grid;
  std::vector<int> rolls;
};

// The shuffle has to come before the rolls, in the order the game draws, or the same seed would
// give other prizes and drifts. The probe is advanced by this.
TDraws DrawsOf(common::Random& probe, int darts) {
  TDraws draws{ShufflePrizes(probe), {}};
  for (int i = 0; i < darts; ++i) draws.rolls.push_back(probe.Below(100));
  return draws;
}

// The number of darts must cover the highest roll that want looks at: a test reading rolls[2] asks
// for 3. Later rolls are left to chance.
uint64_t SeedWhereDraws(int darts, const std::function<bool(const TDraws&)>& want) {
  return SeedWhere([&](common::Random& probe) { return want(DrawsOf(probe, darts)); });
}

TDraws DrawsForSeed(uint64_t seed, int darts) {
  common::Random probe(seed);
  return DrawsOf(probe, darts);
}

// Keys for dart n (from 1), well after the previous dart's pause.
void KeysForDart(BoothBench& game, int dart, std::string_view keys) {
  // Dart 1 is thrown 500 ms after the start and dart 2 at 1500 ms. The 700 ms pause after dart 1
  // is over at 1200 ms, before the next key is due.
  game.terminal.KeyAt(game.Start() + 1000 * (dart - 1) + 500, keys);
}

// Columns 0 to 4 are at 22, 30, 38, 46 and 54 on the screen, rows 0 to 2 at 8, 10 and 12. The
// tests also use these numbers directly: 30, 10 is the middle balloon of the second column.
int BalloonColumn(int c) { return 8 * c + 22; }
int BalloonRow(int r) { return 2 * r + 8; }

TEST(BalloonDarts, DrawsTheWall) {
  BoothBench game(1);
  KeysForDart(game, 1, "Q");
  EXPECT_EQ(BalloonDarts(game.session), 0);

  const auto screen = game.Screen();
  EXPECT_TRUE(screen.Contains("☼ BALLOON DARTS ☼"));
  const auto rules = screen.Find("Six darts. Pick a column 1-5... but darts drift! [Q] quits.");
  ASSERT_TRUE(rules);
  EXPECT_EQ(rules->row, 4);
  EXPECT_EQ(screen.Fg(rules->column, 4), 7);
  const auto gold = screen.Find("Every balloon hides a prize. One hides the 50-point GOLD.");
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->row, 5);
  EXPECT_EQ(screen.Fg(gold->column, 5), 8);
  for (int c = 0; c < kBalloonColumns; ++c) {
    for (int r = 0; r < kBalloonRows; ++r) {
      EXPECT_EQ(screen.Text(BalloonColumn(c), BalloonRow(r), 1), "O");
      EXPECT_EQ(screen.Fg(BalloonColumn(c), BalloonRow(r)), BalloonColour(c, r));
    }
    EXPECT_EQ(screen.Text(BalloonColumn(c), 15, 1), std::to_string(c + 1));
    EXPECT_EQ(screen.Fg(BalloonColumn(c), 15), 15);
  }
  EXPECT_EQ(screen.Cp437At(20, 16), 223);
  EXPECT_EQ(screen.Cp437At(61, 16), 223);
  EXPECT_EQ(screen.Text(62, 16, 1), " ");
  EXPECT_EQ(screen.Fg(20, 16), 6);
  EXPECT_EQ(screen.Text(4, 6, 36), "Dart 1 of 6   Score: 0      Column? ");
  EXPECT_EQ(screen.Fg(4, 6), 14);
}

TEST(BalloonDarts, SixDartsPopTheLowestBalloonsStanding) {
  // A roll of 40 or more flies straight from any column. grid[2] is the lowest balloon of column
  // 1, the first to go; gold there would bring its own message instead of the plain one checked
  // below.
  const auto noDrift = [](const TDraws& d) {
    return std::all_of(d.rolls.begin(), d.rolls.end(), [](int r) { return r >= 40; }) &&
           d.grid[2] != 50;
  };
  const uint64_t seed = SeedWhereDraws(6, noDrift);
  const TDraws draws = DrawsForSeed(seed, 6);
  BoothBench game(seed);
  const char* aims[] = {"1", "1", "2", "3", "4", "5"};
  for (int dart = 1; dart <= 6; ++dart) KeysForDart(game, dart, aims[dart - 1]);

  // Column 1 loses its two lower balloons, the others their lowest.
  const std::vector<std::pair<int, int>> popped = {{0, 2}, {0, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}};
  int expected = 0;
  for (auto [c, r] : popped) expected += PrizeAt(draws.grid, c, r);
  EXPECT_EQ(BalloonDarts(game.session), expected);
  EXPECT_EQ(game.Music(), std::vector<std::string>(6, TuneHit));

  const auto pops = game.PausesOf(kPopMs);
  ASSERT_EQ(pops.size(), 6u);
  const auto first = game.ScreenDuring(pops[0]);
  EXPECT_EQ(first.Text(22, 12, 1), "*");
  EXPECT_EQ(first.Fg(22, 12), 15);
  const std::string message =
      "POP! +" + std::to_string(PrizeAt(draws.grid, 0, 2)) + " hidden in column 1!";
  EXPECT_EQ(first.Text(4, 18, static_cast<int>(message.size())), message);
  EXPECT_EQ(first.Fg(4, 18), 10);
  EXPECT_EQ(first.Text(22, 8, 1), "O") << "the message leaves the top row of balloons alone";

  const auto end = game.Screen();
  for (auto [c, r] : popped) {
    // A popped balloon leaves its prize divided by 10, so 50 is shown as 5.
    EXPECT_EQ(end.Text(BalloonColumn(c), BalloonRow(r), 1),
              std::to_string(PrizeAt(draws.grid, c, r) / 10));
    EXPECT_EQ(end.Fg(BalloonColumn(c), BalloonRow(r)), 8);
  }
  for (int c = 0; c < kBalloonColumns; ++c) {
    EXPECT_EQ(end.Text(BalloonColumn(c), BalloonRow(0), 1), "O") << "column " << c + 1;
  }
  EXPECT_EQ(end.Text(4, 18, 64), std::string(64, ' '));
  // The status line was last written when the sixth dart was asked for, before its prize was
  // added. That dart pops balloon 4, 2, so its prize comes off the total.
  const int beforeLast = expected - PrizeAt(draws.grid, 4, 2);
  std::string score = std::to_string(beforeLast);
  score.resize(4, ' ');
  EXPECT_EQ(end.Text(4, 6, 36), "Dart 6 of 6   Score: " + score + "   Column? ");
}

TEST(BalloonDarts, TheGoldBalloonHasItsOwnMessage) {
  // 3 * 2 + 2 is the lowest balloon of the third column, the one a straight first dart at 3 hits.
  const uint64_t seed = SeedWhereDraws(
      1, [](const TDraws& d) { return d.rolls[0] >= 40 && d.grid[3 * 2 + 2] == 50; });
  BoothBench game(seed);
  KeysForDart(game, 1, "3");
  KeysForDart(game, 2, "Q");
  EXPECT_EQ(BalloonDarts(game.session), 50);
  const auto pop = game.ScreenDuring(game.PausesOf(kPopMs).front());
  EXPECT_EQ(pop.Text(4, 18, 41), "POP! The GOLD balloon! +50 from column 3!");
  EXPECT_EQ(pop.Fg(4, 18), 11);
  EXPECT_EQ(game.Screen().Text(38, 12, 1), "5");
}

TEST(BalloonDarts, DriftTakesTheDartToTheNextColumn) {
  const uint64_t seed = SeedWhereDraws(3, [](const TDraws& d) {
    return d.rolls[0] < 20 && d.rolls[1] >= 20 && d.rolls[1] < 40 && d.rolls[2] < 20;
  });
  const TDraws draws = DrawsForSeed(seed, 3);
  BoothBench game(seed);
  KeysForDart(game, 1, "3");  // drifts left to 2
  KeysForDart(game, 2, "1");  // drifts right to 2
  KeysForDart(game, 3, "5");  // drifts left to 4
  KeysForDart(game, 4, "q");
  // The first two darts both end up in column 2, so the second finds the lowest balloon gone and
  // pops the middle one.
  EXPECT_EQ(BalloonDarts(game.session),
            PrizeAt(draws.grid, 1, 2) + PrizeAt(draws.grid, 1, 1) + PrizeAt(draws.grid, 3, 2));
  const auto pops = game.PausesOf(kPopMs);
  ASSERT_EQ(pops.size(), 3u);
  EXPECT_EQ(game.ScreenDuring(pops[0]).Text(30, 12, 1), "*");
  EXPECT_EQ(game.ScreenDuring(pops[1]).Text(30, 10, 1), "*");
  EXPECT_EQ(game.ScreenDuring(pops[2]).Text(46, 12, 1), "*");
  EXPECT_TRUE(game.ScreenDuring(pops[2]).Text(4, 18, 40).find("column 4!") != std::string::npos);
}

TEST(BalloonDarts, AnEmptiedColumnStillCostsTheDart) {
  // 20 is enough here, not 40: from column 5 a roll of 20-39 would drift off the board and stays
  // instead.
  const uint64_t seed = SeedWhereDraws(4, [](const TDraws& d) {
    return std::all_of(d.rolls.begin(), d.rolls.end(), [](int r) { return r >= 20; });
  });
  const TDraws draws = DrawsForSeed(seed, 4);
  BoothBench game(seed);
  for (int dart = 1; dart <= 4; ++dart) KeysForDart(game, dart, "5");
  KeysForDart(game, 5, "Q");
  const int column5 =
      PrizeAt(draws.grid, 4, 0) + PrizeAt(draws.grid, 4, 1) + PrizeAt(draws.grid, 4, 2);

  EXPECT_EQ(BalloonDarts(game.session), column5);

  const std::vector<std::string> tunes = {TuneHit, TuneHit, TuneHit, TuneMiss};
  EXPECT_EQ(game.Music(), tunes);
  // The fourth dart's pause. Column 5 holds three balloons, so none is left for it, and the dart
  // is drawn over the top prize while the pause lasts.
  const auto through = game.ScreenDuring(game.PausesOf(kPopMs).back());
  EXPECT_EQ(through.Text(54, 8, 1), ">");
  EXPECT_EQ(through.Fg(54, 8), 8);
  EXPECT_EQ(through.Text(4, 18, 55), "The dart sails through column 5... nothing left to pop!");
  EXPECT_EQ(through.Fg(4, 18), 8);

  const auto end = game.Screen();
  EXPECT_EQ(end.Text(54, 8, 1), std::to_string(PrizeAt(draws.grid, 4, 0) / 10))
      << "the top balloon's prize shows again";
  std::string score = std::to_string(column5);
  score.resize(4, ' ');
  EXPECT_EQ(end.Text(4, 6, 36), "Dart 5 of 6   Score: " + score + "   Column? ");
}

TEST(BalloonDarts, OtherKeysAreIgnoredWhileWaitingForTheColumn) {
  const uint64_t seed = SeedWhereDraws(1, [](const TDraws& d) { return d.rolls[0] >= 40; });
  const TDraws draws = DrawsForSeed(seed, 1);
  BoothBench game(seed);
  KeysForDart(game, 1, "x06\r 2");
  KeysForDart(game, 2, "\x1b[Aq");  // an arrow, then quit
  EXPECT_EQ(BalloonDarts(game.session), PrizeAt(draws.grid, 1, 2));
  // One pause means one dart thrown, so neither the ignored keys, with 0 and 6 just outside the
  // columns, nor the arrow cost a dart.
  EXPECT_EQ(game.PausesOf(kPopMs).size(), 1u);
}

}  // namespace
}  // namespace midway::booth_test
