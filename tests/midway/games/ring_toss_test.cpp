/*
 * Tests the ring toss booth in two layers: the pure rules first, then whole games played on a
 * virtual clock. A BoothBench is seeded so that the mystery bottle is known to be there or not,
 * and a RingScript turns ring columns into key times before RingToss runs. Afterwards the tests
 * look up recorded waits and pauses and rebuild the screen as it stood at those moments. The
 * script has no feedback from the game, so its frame and pause lengths must match the game's
 * timing exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "midway/games/ring_toss_rules.h"
#include "midway/lot/booths.h"
#include "midway/lot/tunes.h"
#include "tests/midway/midway_fixture.h"

namespace midway::booth_test {
namespace {

// --- rules -----------------------------------------------------------------------------

TEST(RingTossRules, BottleWithinOneColumnOfTheRing) {
  // Bottles stand at columns 12, 25, 38, 51 and 64, and each catches its own column and one on
  // either side. Column 13 still rings bottle 0, and 14 falls between bottles.
  struct Case {
    int x;
    int bottle;  // index, -1 for none
  };
  const Case cases[] = {{8, -1}, {10, -1}, {11, 0}, {12, 0}, {13, 0}, {14, -1}, {24, 1},
                        {26, 1}, {31, -1}, {37, 2}, {38, 2}, {39, 2}, {40, -1}, {50, 3},
                        {52, 3}, {62, -1}, {63, 4}, {64, 4}, {65, 4}, {66, -1}, {68, -1}};
  for (const Case& c : cases) EXPECT_EQ(BottleUnder(c.x), c.bottle) << "x " << c.x;
}

// Entry n of the path is the column after n moves. Sixty moves lead from 8 to 68 and sixty more
// back; two extra moves show the second turn. The ring turns as it arrives, so it never stays on
// an end column for two frames.
TEST(RingTossRules, RingSweepsSixtyOneColumnsAndTurnsAtEachEnd) {
  int x = kRingLeft;
  int direction = 1;
  std::vector<int> path = {x};
  for (int frame = 1; frame <= 122; ++frame) {
    MoveRing(x, direction);
    path.push_back(x);
  }
  EXPECT_EQ(path[60], 68);
  EXPECT_EQ(path[61], 67) << "reaching column 68 turns it left";
  EXPECT_EQ(path[120], 8);
  EXPECT_EQ(path[121], 9) << "reaching column 8 turns it right";
  for (int v : path) {
    EXPECT_GE(v, kRingLeft);
    EXPECT_LE(v, kRingRight);
  }
}

TEST(RingTossRules, OneGameInFiveHasTheMysteryBottle) {
  EXPECT_TRUE(MysteryRoll(0));
  EXPECT_TRUE(MysteryRoll(19));
  EXPECT_FALSE(MysteryRoll(20));
  EXPECT_FALSE(MysteryRoll(99));
}

// --- playing -----------------------------------------------------------------------------

constexpr int64_t kFrameMs = 40;   // WaitKey(35) in 20 ms steps
constexpr int64_t kDropMs = 180;   // three rows of 60 ms
constexpr int64_t kAfterMs = 650;  // the pause after every throw
// Comes between the drop and the usual pause after a throw, and only when the mystery bottle is
// rung.
constexpr int64_t kMysteryMs = 900;

// The seed is picked by its Below(100) roll, so this works only while the game makes that roll
// before any other draw from its generator.
uint64_t SeedWithMystery(bool mystery) {
  return SeedWhere([&](common::Random& r) { return MysteryRoll(r.Below(100)) == mystery; });
}

// Scripts keys at the virtual times the ring is where a test wants it.
class RingScript {
 public:
  explicit RingScript(BoothBench& game) : game_(game), ringStart_(game.Start()) {}

  // Drops the ring in the given frame of the current ring (frame 0 at column 8).
  int64_t ThrowInFrame(int frame, int64_t pauseAfterDrop = 0) {
    // The extra 10 ms puts the key inside the 40 ms frame instead of on its edge. A throw over
    // column 38 is frame 30, so the key comes 1210 ms after the ring starts, and with 180 ms of
    // drop and 650 ms of pause the next ring starts at 2040 ms.
    const int64_t at = ringStart_ + kFrameMs * frame + 10;
    game_.terminal.KeyAt(at, " ");
    ringStart_ = at + kDropMs + pauseAfterDrop + kAfterMs;
    return at;
  }
  // On the first sweep the ring is over column x in frame x - 8.
  int64_t ThrowOver(int x, int64_t pauseAfterDrop = 0) {
    return ThrowInFrame(x - kRingLeft, pauseAfterDrop);
  }
  // Throws at the mystery bottle while egg 3 is still to be found: the egg screen waits for a
  // key, given eggKeyMs after the mystery pause.
  void ThrowOverMysteryForEgg(int64_t eggKeyMs) {
    const int64_t at = ringStart_ + kFrameMs * (64 - kRingLeft) + 10;
    game_.terminal.KeyAt(at, " ");
    const int64_t eggKey = at + kDropMs + kMysteryMs + eggKeyMs;
    game_.terminal.KeyAt(eggKey, "\r");
    // The egg screen holds the game until its key arrives, so the next ring is timed from that key
    // and not from the throw. Only the pause after the throw is still to come.
    ringStart_ = eggKey + kAfterMs;
  }
  // Leaves the start time of the ring unchanged, unlike a throw, so it suits a key that ends the
  // game.
  void KeyInFrame(int frame, std::string_view key) {
    game_.terminal.KeyAt(ringStart_ + kFrameMs * frame + 10, key);
  }

 private:
  BoothBench& game_;
  int64_t ringStart_;
};

TEST(RingToss, FiveRingsScoreTheBottlesTheyRing) {
  BoothBench game(SeedWithMystery(false));
  RingScript script(game);
  // Columns 37 to 39 all ring the 50 point bottle at 38, 31 hits nothing, and 64 rings the last
  // bottle for 10.
  for (int x : {37, 38, 39, 31, 64}) script.ThrowOver(x);

  EXPECT_EQ(RingToss(game.session), 50 + 50 + 50 + 0 + 10);

  const std::vector<std::string> expectedTunes = {TuneHit, TuneHit, TuneHit, TuneMiss, TuneHit};
  EXPECT_EQ(game.Music(), expectedTunes);

  const auto after = game.PausesOf(kAfterMs);
  ASSERT_EQ(after.size(), 5u);
  const auto ringer = game.ScreenDuring(after[0]);
  // Thrown over column 37, but the ringer settles on the bottle's own column, 38. A miss stays in
  // the column where it was thrown.
  EXPECT_EQ(ringer.Text(38, 12, 1), "O");
  EXPECT_EQ(ringer.Fg(38, 12), 14);
  EXPECT_EQ(ringer.Text(4, 8, 20), "Ringer! +50 points! ");
  EXPECT_EQ(ringer.Fg(4, 8), 10);
  const auto clank = game.ScreenDuring(after[3]);
  EXPECT_EQ(clank.Text(31, 12, 1), "*");
  EXPECT_EQ(clank.Fg(31, 12), 8);
  EXPECT_EQ(clank.Text(4, 8, 36), "Clank... it bounces off the counter.");
  EXPECT_EQ(clank.Fg(4, 8), 8);
  const auto small = game.ScreenDuring(after[4]);
  EXPECT_EQ(small.Text(4, 8, 20), "Ringer! +10 points! ");
  EXPECT_EQ(small.Text(64, 12, 1), "O");

  // The ring falls through rows 10, 11 and 12 where it was thrown.
  const auto drops = game.PausesOf(60);
  // Five rings falling through three rows each. The first three pauses belong to the ring thrown
  // over column 37.
  ASSERT_EQ(drops.size(), 15u);
  for (int i = 0; i < 3; ++i) {
    const auto falling = game.ScreenDuring(drops[i]);
    EXPECT_EQ(falling.Text(37, 10 + i, 1), "o") << "row " << 10 + i;
    EXPECT_EQ(falling.Fg(37, 10 + i), 14);
  }

  const auto end = game.Screen();
  // The status line was last written when ring 5 came up, so it shows 150 although the final throw
  // brings the result to 160.
  EXPECT_EQ(end.Text(4, 6, 25), "Ring 5 of 5   Score: 150 ");
  EXPECT_EQ(end.Fg(4, 6), 14);
  EXPECT_EQ(end.Text(4, 8, 60), std::string(60, ' ')) << "message line blanked";
  for (int row = 10; row <= 12; ++row) EXPECT_EQ(end.Text(8, row, 61), std::string(61, ' '));
}

TEST(RingToss, DrawsTheBoothWithBottlesPointsAndCounter) {
  BoothBench game(SeedWithMystery(false));
  RingScript script(game);
  script.KeyInFrame(0, "Q");
  EXPECT_EQ(RingToss(game.session), 0);

  const auto screen = game.Screen();
  EXPECT_EQ(screen.Text(34, 1, 13), "☼ RING TOSS ☼");
  EXPECT_EQ(screen.Fg(36, 1), 14);
  EXPECT_TRUE(
      screen.Contains("Five rings. SPACE throws when the ring is over a bottle. [Q] quits."));
  EXPECT_EQ(screen.Fg(7, 4), 7);
  const char* points[] = {" 10", " 25", " 50", " 25", " 10"};
  for (int i = 0; i < 5; ++i) {
    const int column = kBottles[i].Column;
    EXPECT_EQ(screen.Cp437At(column, 13), 220);
    EXPECT_EQ(screen.Cp437At(column, 14), 219);
    EXPECT_EQ(screen.Cp437At(column, 15), 219);
    for (int row = 13; row <= 15; ++row) EXPECT_EQ(screen.Fg(column, row), 15);
    EXPECT_EQ(screen.Text(column - 1, 17, 3), points[i]);
    EXPECT_EQ(screen.Fg(column, 17), 7);
  }
  EXPECT_EQ(screen.Cp437At(8, 16), 223);
  EXPECT_EQ(screen.Cp437At(68, 16), 223);
  EXPECT_EQ(screen.Text(69, 16, 1), " ");
  EXPECT_EQ(screen.Fg(8, 16), 6);
  EXPECT_EQ(screen.Text(2, 24, 7), "secrets") << "the egg shelf";
}

TEST(RingToss, QuitInEitherCaseReturnsTheScoreSoFar) {
  for (const char* key : {"Q", "q"}) {
    BoothBench game(SeedWithMystery(false));
    RingScript script(game);
    script.ThrowOver(38);
    script.ThrowOver(25);
    script.KeyInFrame(17, key);
    EXPECT_EQ(RingToss(game.session), 75) << key;
    // The blanks after the score cover a longer number: 75 is followed by two where 150 has one.
    EXPECT_EQ(game.Screen().Text(4, 6, 25), "Ring 3 of 5   Score: 75  ");
  }
}

TEST(RingToss, OtherKeysEndTheFrameAndTheRingMovesOn) {
  BoothBench game(SeedWithMystery(false));
  const int64_t t0 = game.Start();
  game.terminal.KeyAt(t0 + 10, "x");   // column 8 -> 9
  game.terminal.KeyAt(t0 + 20, "5");   // 9 -> 10
  game.terminal.KeyAt(t0 + 30, "\r");  // 10 -> 11
  game.terminal.KeyAt(t0 + 40, " ");   // thrown over column 11: bottle 1
  // Timed from the throw at 40 ms: drop and pause end at 870 ms, so this key falls in the first
  // frame of the second ring.
  game.terminal.KeyAt(t0 + 40 + kDropMs + kAfterMs + 10, "Q");
  EXPECT_EQ(RingToss(game.session), 10);
}

TEST(RingToss, RingThrownOnTheWayBackCountsToo) {
  BoothBench game(SeedWithMystery(false));
  RingScript script(game);
  // Frame 60 is at column 68, and 29 more moves to the left make it frame 89 at column 39, still
  // within reach of the bottle at 38.
  script.ThrowInFrame(60 + (68 - 39));  // over column 39, moving left
  script.KeyInFrame(0, "Q");
  EXPECT_EQ(RingToss(game.session), 50);
}

TEST(RingToss, PlainBottleFiveWhenThereIsNoMystery) {
  BoothBench game(SeedWithMystery(false));
  // With egg 3 still to be found, the missing egg screen can only be due to the roll.
  game.session.player.EggFound[2] = 0;
  RingScript script(game);
  script.ThrowOver(64);
  script.KeyInFrame(0, "Q");
  EXPECT_EQ(RingToss(game.session), 10);
  EXPECT_EQ(game.PausesOf(kMysteryMs).size(), 0u);
  EXPECT_EQ(game.session.player.EggFound[2], 0);
  const auto screen = game.Screen();
  EXPECT_EQ(screen.Fg(64, 14), 15);
  EXPECT_EQ(screen.Text(63, 17, 3), " 10");
}

TEST(RingToss, MysteryBottleAlreadyFoundGivesTenPointsAndNoEggScreen) {
  BoothBench game(SeedWithMystery(true));
  game.session.player.EggFound[2] = 1;
  RingScript script(game);
  script.ThrowOver(64, kMysteryMs);
  script.KeyInFrame(0, "Q");

  EXPECT_EQ(RingToss(game.session), 10);

  // The first pause of the drop comes before any message or ringer, so it shows the board as it
  // was laid out.
  const auto start = game.PausesOf(60).front();
  const auto board = game.ScreenDuring(start);
  for (int row = 13; row <= 15; ++row) EXPECT_EQ(board.Fg(64, row), 11);
  EXPECT_EQ(board.Text(63, 17, 3), " ? ");
  EXPECT_EQ(board.Fg(64, 17), 11);
  EXPECT_EQ(board.Fg(38, 13), 15);

  const auto mystery = game.PausesOf(kMysteryMs);
  ASSERT_EQ(mystery.size(), 1u);
  const auto stirs = game.ScreenDuring(mystery[0]);
  EXPECT_EQ(stirs.Text(4, 8, 47), "It rings the mystery bottle... something stirs!");
  EXPECT_EQ(stirs.Fg(4, 8), 11);
  EXPECT_EQ(stirs.Text(64, 12, 1), "O");

  // No egg screen and no redraw: the ringer is still on the bottle after the pause.
  const auto after = game.ScreenDuring(game.PausesOf(kAfterMs).front());
  EXPECT_EQ(after.Text(64, 12, 1), "O");
  EXPECT_FALSE(after.Contains("EASTER EGG"));
  const auto end = game.Screen();
  EXPECT_EQ(end.Cp437At(64, 13), 220);
  EXPECT_EQ(end.Fg(64, 13), 11) << "the mystery bottle's top redrawn in its own colour";
  const std::vector<std::string> tunes = {TuneHit};
  EXPECT_EQ(game.Music(), tunes);
}

TEST(RingToss, MysteryBottleGivesEggThreeOnceAndRedrawsTheBooth) {
  BoothBench game(SeedWithMystery(true));
  RingScript script(game);
  script.ThrowOverMysteryForEgg(3000);
  script.ThrowOver(64, kMysteryMs);  // the egg is found now: no second egg screen
  script.KeyInFrame(0, "Q");

  EXPECT_EQ(RingToss(game.session), 20);
  EXPECT_EQ(game.session.player.EggFound[2], 1);

  const auto after = game.PausesOf(kAfterMs);
  ASSERT_EQ(after.size(), 2u);
  // Unlike the throw without an egg, the pause now follows a full redraw, so both ringer and
  // message are gone from the screen.
  const auto redrawn = game.ScreenDuring(after[0]);
  EXPECT_FALSE(redrawn.Contains("EASTER EGG"));
  EXPECT_EQ(redrawn.Text(34, 1, 13), "☼ RING TOSS ☼");
  EXPECT_EQ(redrawn.Text(64, 12, 1), " ") << "the throw left nothing on the fresh board";
  EXPECT_EQ(redrawn.Text(4, 8, 20), std::string(20, ' '));
  EXPECT_EQ(redrawn.Fg(64, 13), 11);
  EXPECT_EQ(redrawn.Text(63, 17, 3), " ? ");
  EXPECT_EQ(redrawn.Cp437At(35, 23), 233) << "egg 3 on the shelf";
  EXPECT_EQ(redrawn.Fg(35, 23), 11);

  const auto second = game.ScreenDuring(after[1]);
  EXPECT_EQ(second.Text(64, 12, 1), "O");
  EXPECT_EQ(second.Text(4, 8, 47), "It rings the mystery bottle... something stirs!");

  // The egg tune plays once, between the two hits. The second ringer earns its 10 points without
  // it.
  const std::vector<std::string> tunes = {TuneHit, TuneEgg, TuneHit};
  EXPECT_EQ(game.Music(), tunes);
}

TEST(RingToss, FramesRedrawOnlyTheRing) {
  BoothBench game(SeedWithMystery(false));
  RingScript script(game);
  script.KeyInFrame(130, "Q");  // once across, back, and on again
  RingToss(game.session);

  std::vector<TWait> frames;
  for (const TWait& w : game.Waits()) {
    if (!w.Pause) frames.push_back(w);
  }
  ASSERT_GE(frames.size(), 130u);
  std::size_t largest = 0;
  // Output size grows over the whole game, so the difference between neighbouring waits is what
  // one frame wrote. The first wait has the drawing of the booth before it and serves only as the
  // starting point.
  for (std::size_t i = 1; i < frames.size(); ++i) {
    largest = std::max(largest, frames[i].OutputSize - frames[i - 1].OutputSize);
  }
  EXPECT_LE(largest, 40u);

  struct Case {
    int frame, x, behind;
  };
  // The erased cell is on the side the ring came from, so it changes sides after the turn: in
  // frame 60 it is 67, in frame 61 it is 68. Screens are taken 20 ms into a frame, halfway
  // through.
  const Case cases[] = {{0, 8, 7}, {1, 9, 8}, {60, 68, 67}, {61, 67, 68}, {121, 9, 8}};
  for (const Case& c : cases) {
    const auto screen = game.ScreenAt(game.Start() + c.frame * kFrameMs + 20);
    EXPECT_EQ(screen.Text(c.x, 10, 1), "o") << "frame " << c.frame;
    EXPECT_EQ(screen.Fg(c.x, 10), 14);
    EXPECT_EQ(screen.Text(c.behind, 10, 1), " ") << "erased where it was";
  }
}

}  // namespace
}  // namespace midway::booth_test
