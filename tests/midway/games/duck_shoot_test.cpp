/*
 * Checks the duck gallery: the rules for kind, look, speed and sights on their own, then whole
 * games of DuckShoot in virtual time. A playing test picks a seed that yields the duck kinds it
 * needs, and DuckScript turns "fire when the duck is at column x" into a key at a fixed time. It
 * does so by following the duck's frames and the game's pauses itself, so the keys must be
 * scripted in flying order and before the game runs. Screens, pauses and tunes are then compared
 * at those times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/screen_kit.h"
#include "midway/games/duck_rules.h"
#include "midway/lot/booths.h"
#include "midway/lot/tunes.h"
#include "tests/midway/midway_fixture.h"

namespace midway::booth_test {
namespace {

// --- rules -----------------------------------------------------------------------------

TEST(DuckShootRules, KindFromTheRoll) {
  struct Case {
    int r;
    DuckKind kind;
  };
  // Rolls 0-4, 5-29 and 30-99 make the lucky, golden and plain ducks, so 5, 25 and 70 in a
  // hundred; the cases are the first and last roll of each range.
  const Case cases[] = {{0, DuckKind::Lucky},   {4, DuckKind::Lucky},  {5, DuckKind::Golden},
                        {29, DuckKind::Golden}, {30, DuckKind::Plain}, {99, DuckKind::Plain}};
  for (const Case& c : cases) EXPECT_EQ(DuckKindFor(c.r), c.kind) << "r " << c.r;
}

TEST(DuckShootRules, HowEachKindLooksAndScores) {
  struct Case {
    DuckKind kind;
    std::string glyphs;
    int colour;
    int points;
  };
  const Case cases[] = {{DuckKind::Lucky, common::Glyph(235) + ")", 13, 20},
                        {DuckKind::Golden, "$)", 11, 30},
                        {DuckKind::Plain, "o)", 14, 10}};
  for (const Case& c : cases) {
    const TDuckLook look = DuckLook(c.kind);
    EXPECT_EQ(look.Glyphs, c.glyphs);
    EXPECT_EQ(look.Colour, c.colour);
    EXPECT_EQ(look.Points, c.points);
  }
}

TEST(DuckShootRules, EachDuckFliesFaster) {
  // These are 95 - 3 * n: the first duck gets 92 ms, the tenth 65.
  const int expected[] = {92, 89, 86, 83, 80, 77, 74, 71, 68, 65};
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(DuckFrameMs(n), expected[n - 1]) << "duck " << n;
}

TEST(DuckShootRules, SightsCoverColumnsThirtySevenToFortyOne) {
  for (int x = kDuckStart; x <= kDuckEnd; ++x) {
    EXPECT_EQ(DuckInSights(x), x >= 37 && x <= 41) << "x " << x;
  }
}

// --- playing -----------------------------------------------------------------------------

constexpr int64_t kHitMs = 500;
constexpr int64_t kLeaveMs = 250;
constexpr int64_t kMissMs = 80;
// Comes before the hit's usual 500 ms pause, which a lucky duck gets as well.
constexpr int64_t kLuckyMs = 900;

// A frame lasts WaitKey's whole 20 ms steps.
int64_t FrameLength(int n) { return (DuckFrameMs(n) + 19) / 20 * 20; }

// One roll of 100 per duck, in flying order. The game has to draw the same way, or the kinds a
// seed was chosen for would not appear.
std::vector<DuckKind> KindsOf(common::Random& probe, int ducks) {
  std::vector<DuckKind> kinds;
  for (int i = 0; i < ducks; ++i) kinds.push_back(DuckKindFor(probe.Below(100)));
  return kinds;
}

// Fixes the ducks in the list; the kinds of those after it are left to chance.
uint64_t SeedWithKinds(const std::vector<DuckKind>& wanted) {
  return SeedWhere(
      [&](common::Random& r) { return KindsOf(r, static_cast<int>(wanted.size())) == wanted; });
}

// Scripts keys at the virtual times the current duck is where a test wants it.
class DuckScript {
 public:
  // What the test expects the key to do. The script can't see the game, so a wrong outcome here
  // puts the later keys into the wrong frames.
  enum class Outcome { Hit, Miss, Nothing };

  explicit DuckScript(BoothBench& game) : game_(game), frameStart_(game.Start()) {}

  int Duck() const { return duck_; }
  int64_t DuckStart() const { return duckStart_; }

  // Presses key in the frame in which the duck is at column x (not behind it).
  int64_t KeyOver(int x, std::string_view key, Outcome outcome, int64_t extraMs = 0) {
    // Skips the frames up to column x. For the first duck from 6 to 39 that is 33 frames of 100
    // ms, so with the 5 ms below the key falls 3305 ms after the start, inside the frame and not
    // on its edge.
    frameStart_ += (x - x_) * FrameLength(duck_);
    x_ = x;
    const int64_t at = frameStart_ + 5;
    game_.terminal.KeyAt(at, key);
    switch (outcome) {
      case Outcome::Hit:
        // A hit ends the duck: pauses of 500 and 250 ms follow, and before them extraMs for what a
        // lucky duck adds.
        NextDuck(at + extraMs + kHitMs + kLeaveMs);
        break;
      case Outcome::Miss:
        // The shot cuts the frame short; after the 80 ms in which its dot is shown, the same duck
        // goes on one column further.
        frameStart_ = at + kMissMs;
        ++x_;
        break;
      case Outcome::Nothing:
        // The key ends the frame at once, without a pause.
        frameStart_ = at;
        ++x_;
        break;
    }
    return at;
  }
  int64_t Fire(int x, Outcome outcome, int64_t extraMs = 0) {
    return KeyOver(x, " ", outcome, extraMs);
  }
  // The duck flies on to the end of the pond.
  void LetGo() {
    // The column the duck is in counts too, so from 6 to 73 there are 68 frames.
    frameStart_ += (kDuckEnd + 1 - x_) * FrameLength(duck_);
    NextDuck(frameStart_ + kLeaveMs);
  }

 private:
  void NextDuck(int64_t at) {
    ++duck_;
    duckStart_ = frameStart_ = at;
    x_ = kDuckStart;
  }

  BoothBench& game_;
  int duck_ = 1;
  int64_t duckStart_ = BoothBench::Start();
  // Start of the frame in which the duck stands at x_, so the two must be moved together.
  int64_t frameStart_;
  int x_ = kDuckStart;
};

using Outcome = DuckScript::Outcome;

TEST(DuckShoot, DrawsTheGallery) {
  BoothBench game(1);
  game.terminal.KeyAt(game.Start() + 5, "Q");
  EXPECT_EQ(DuckShoot(game.session), 0);

  const auto screen = game.Screen();
  EXPECT_TRUE(screen.Contains("☼ DUCK SHOOT GALLERY ☼"));
  EXPECT_TRUE(
      screen.Contains("Ducks cross the pond. SPACE fires when one is in your sights. [Q] quits."));
  EXPECT_EQ(screen.Text(4, 6, 38), "Duck  1 of 10   Shots: 8   Score: 0   ");
  EXPECT_EQ(screen.Fg(4, 6), 14);
  EXPECT_EQ(screen.Cp437At(4, 9), 218);
  EXPECT_EQ(screen.Cp437At(77, 9), 191);
  EXPECT_EQ(screen.Cp437At(4, 15), 192);
  EXPECT_EQ(screen.Cp437At(77, 15), 217);
  EXPECT_EQ(screen.Cp437At(4, 12), 179);
  EXPECT_EQ(screen.Fg(4, 9), 6);
  EXPECT_EQ(screen.Cp437At(40, 10), 179);
  EXPECT_EQ(screen.Text(40, 11, 1), "+");
  EXPECT_EQ(screen.Cp437At(40, 13), 179);
  EXPECT_EQ(screen.Fg(40, 11), 12);
  EXPECT_EQ(screen.Cp437At(5, 14), 247);
  EXPECT_EQ(screen.Cp437At(76, 14), 247);
  EXPECT_EQ(screen.Fg(5, 14), 9);
}

TEST(DuckShoot, UnshotDucksWaddleOffEachAtItsOwnPace) {
  BoothBench game(1);
  EXPECT_EQ(DuckShoot(game.session), 0);

  const auto leaves = game.PausesOf(kLeaveMs);
  ASSERT_EQ(leaves.size(), 10u);
  int64_t at = game.Start();
  for (int n = 1; n <= 10; ++n) {
    // The first duck needs 68 * 100 = 6800 ms, ducks 5 to 10 take 68 * 80 = 5440 ms each.
    at += 68 * FrameLength(n);  // columns 6 to 73
    EXPECT_EQ(leaves[n - 1].AtMs, at) << "duck " << n;
    at += kLeaveMs;
  }
  EXPECT_EQ(game.clock.NowMs(), at);

  const auto last = game.ScreenDuring(leaves[9]);
  EXPECT_EQ(last.Text(4, 6, 38), "Duck 10 of 10   Shots: 8   Score: 0   ");
  EXPECT_EQ(last.Text(4, 8, 38), "It waddles off stage left, unbothered.");
  EXPECT_EQ(last.Fg(4, 8), 8);
  EXPECT_EQ(game.Screen().Text(4, 8, 60), std::string(60, ' '));
  EXPECT_TRUE(game.Music().empty());
}

TEST(DuckShoot, TheTenthDuckMovesInSixtyFiveMillisecondFrames) {
  // 65 ms waits last 80 ms in WaitKey's 20 ms steps; the first duck's 92 ms last 100.
  EXPECT_EQ(FrameLength(10), 80);
  EXPECT_EQ(FrameLength(1), 100);
  BoothBench game(SeedWithKinds(std::vector<DuckKind>(10, DuckKind::Plain)));
  DuckScript script(game);
  for (int n = 1; n <= 9; ++n) script.LetGo();
  const int64_t tenth = script.DuckStart();
  script.Fire(39, Outcome::Hit);
  EXPECT_EQ(DuckShoot(game.session), 10);
  EXPECT_EQ(game.PausesOf(kHitMs).front().AtMs, tenth + 33 * 80 + 5);
  for (int k : {0, 1, 20}) {
    const auto frame = game.ScreenAt(tenth + k * 80 + 40);
    EXPECT_EQ(frame.Text(kDuckStart + k, 12, 2), "o)") << "frame " << k;
  }
}

TEST(DuckShoot, HitsScoreByKindAndMissesFlyOn) {
  BoothBench game(
      SeedWithKinds({DuckKind::Plain, DuckKind::Golden, DuckKind::Lucky, DuckKind::Plain}));
  game.session.player.EggFound[3] = 1;  // the lucky duck's egg was found before
  DuckScript script(game);
  script.Fire(39, Outcome::Hit);
  // The golden duck is missed at 20, flies on from 21 and is hit at 37, the first column of the
  // sights; the lucky one is hit at 41, the last.
  const int64_t miss = script.Fire(20, Outcome::Miss);
  script.Fire(37, Outcome::Hit);
  script.Fire(41, Outcome::Hit, kLuckyMs);
  const int64_t fourth = script.DuckStart();
  script.Fire(42, Outcome::Miss);
  script.KeyOver(50, "q", Outcome::Nothing);

  EXPECT_EQ(DuckShoot(game.session), 10 + 30 + 20);

  // The lucky duck's hit plays TuneEgg in place of TuneHit. No second one follows, as its egg is
  // already found.
  const std::vector<std::string> tunes = {TuneHit, TuneMiss, TuneHit, TuneEgg, TuneMiss};
  EXPECT_EQ(game.Music(), tunes);

  const auto hits = game.PausesOf(kHitMs);
  ASSERT_EQ(hits.size(), 3u);
  const auto plain = game.ScreenDuring(hits[0]);
  EXPECT_EQ(plain.Text(38, 12, 3), "*☼*");
  EXPECT_EQ(plain.Fg(39, 12), 15);
  EXPECT_EQ(plain.Text(4, 8, 24), "QUACK! Down it goes. +10");
  EXPECT_EQ(plain.Fg(4, 8), 10);
  const auto golden = game.ScreenDuring(hits[1]);
  EXPECT_EQ(golden.Text(4, 8, 16), "GOLDEN DUCK! +30");
  EXPECT_EQ(golden.Fg(4, 8), 11);

  const auto dot = game.ScreenDuring(game.PausesOf(kMissMs).front());
  EXPECT_EQ(dot.Text(20, 11, 1), ".");
  EXPECT_EQ(dot.Fg(20, 11), 8);
  EXPECT_EQ(game.PausesOf(kMissMs).front().AtMs, miss);
  EXPECT_EQ(game.ScreenAt(miss + kMissMs + 10).Text(20, 11, 1), " ");

  const auto lucky = game.ScreenDuring(game.PausesOf(kLuckyMs).front());
  EXPECT_EQ(lucky.Text(4, 8, 41), "The lucky duck sings as it tumbles... +20");
  EXPECT_EQ(lucky.Fg(4, 8), 13);
  // The burst is drawn around column 39 wherever the duck was hit, here at 41.
  EXPECT_EQ(lucky.Text(38, 12, 3), "*☼*");
  // Redrawn after the lucky duck even though egg 4 was found before.
  const auto redrawn = game.ScreenDuring(hits[2]);
  EXPECT_EQ(redrawn.Text(38, 12, 3), "   ");
  EXPECT_EQ(redrawn.Text(4, 8, 41), std::string(41, ' '));
  EXPECT_EQ(redrawn.Text(40, 11, 1), "+");
  EXPECT_TRUE(redrawn.Contains("☼ DUCK SHOOT GALLERY ☼"));

  const auto fourthDuck = game.ScreenAt(fourth + 40);
  EXPECT_EQ(fourthDuck.Text(4, 6, 38), "Duck  4 of 10   Shots: 4   Score: 60  ");
  // The fourth duck's missed shot does not show in the panel: the numbers date from that duck's
  // start, when 8 - 4 = 4 shots were left.
  EXPECT_EQ(game.Screen().Text(4, 6, 38), "Duck  4 of 10   Shots: 4   Score: 60  ");
}

TEST(DuckShoot, LuckyDuckFindsEggFour) {
  BoothBench game(SeedWithKinds({DuckKind::Lucky}));
  DuckScript script(game);
  // The 2000 ms are the time the egg screen stays up until the key below. They go into the script
  // so that the next duck's keys come after it.
  const int64_t shot = script.Fire(39, Outcome::Hit, kLuckyMs + 2000);
  game.terminal.KeyAt(shot + kLuckyMs + 2000, "\r");  // leaves the egg screen
  script.KeyOver(10, "Q", Outcome::Nothing);

  EXPECT_EQ(DuckShoot(game.session), 20);
  EXPECT_EQ(game.session.player.EggFound[3], 1);
  EXPECT_TRUE(game.ScreenAt(shot + kLuckyMs + 1000).Contains("* EASTER EGG FOUND! *"));
  const auto redrawn = game.ScreenDuring(game.PausesOf(kHitMs).front());
  EXPECT_FALSE(redrawn.Contains("EASTER EGG"));
  EXPECT_EQ(redrawn.Text(40, 11, 1), "+");
  EXPECT_EQ(redrawn.Cp437At(46, 23), 235) << "egg 4 on the shelf";
  const std::vector<std::string> tunes = {TuneEgg, TuneEgg};
  EXPECT_EQ(game.Music(), tunes);
}

TEST(DuckShoot, EightShotsSpentEndTheGameBeforeTheNextDuck) {
  BoothBench game(SeedWithKinds({DuckKind::Plain}));
  DuckScript script(game);
  // A miss moves the duck on by one column, so the eight shots are spent in columns 6 to 13
  // without waiting out a frame.
  for (int x = 6; x < 14; ++x) script.Fire(x, Outcome::Miss);
  script.Fire(39, Outcome::Nothing);  // no shot left: the duck flies through the sights
  script.LetGo();
  const int64_t end = script.DuckStart();

  EXPECT_EQ(DuckShoot(game.session), 0);
  EXPECT_EQ(game.clock.NowMs(), end);
  EXPECT_EQ(game.PausesOf(kHitMs).size(), 0u);
  // One leaving pause: the first duck flew to the end, the second never started.
  EXPECT_EQ(game.PausesOf(kLeaveMs).size(), 1u);
  EXPECT_EQ(game.Music(), std::vector<std::string>(8, TuneMiss));
  EXPECT_EQ(game.Screen().Text(4, 6, 38), "Duck  1 of 10   Shots: 8   Score: 0   ");
}

TEST(DuckShoot, QuitInEitherCaseReturnsTheScoreSoFar) {
  for (const char* key : {"Q", "q"}) {
    BoothBench game(SeedWithKinds({DuckKind::Golden, DuckKind::Plain}));
    DuckScript script(game);
    script.Fire(40, Outcome::Hit);
    script.KeyOver(30, key, Outcome::Nothing);
    EXPECT_EQ(DuckShoot(game.session), 30) << key;
    EXPECT_EQ(game.Screen().Text(4, 6, 38), "Duck  2 of 10   Shots: 7   Score: 30  ");
  }
}

TEST(DuckShoot, FramesRedrawOnlyTheDuck) {
  BoothBench game(SeedWithKinds({DuckKind::Golden}));
  DuckScript script(game);
  // Quits in the last column, so that the duck is seen in its full 68 frames.
  script.KeyOver(kDuckEnd, "Q", Outcome::Nothing);
  DuckShoot(game.session);

  // Pauses are left out, so the growth in output from one entry to the next is what a single frame
  // of the duck sent. The first entry serves as the base, which keeps the drawing of the gallery
  // out of the measure.
  std::vector<TWait> frames;
  for (const TWait& w : game.Waits()) {
    if (!w.Pause) frames.push_back(w);
  }
  ASSERT_GE(frames.size(), 68u);
  std::size_t largest = 0;
  for (std::size_t i = 1; i < frames.size(); ++i) {
    largest = std::max(largest, frames[i].OutputSize - frames[i - 1].OutputSize);
  }
  EXPECT_LE(largest, 40u);

  for (int k : {0, 1, 33, 67}) {
    // Halfway into a 100 ms frame; k = 33 is column 39, where the duck crosses the sights.
    const auto frame = game.ScreenAt(game.Start() + k * 100 + 50);
    EXPECT_EQ(frame.Text(kDuckStart + k, 12, 2), "$)") << "frame " << k;
    EXPECT_EQ(frame.Fg(kDuckStart + k, 12), 11);
    EXPECT_EQ(frame.Text(kDuckStart + k - 1, 12, 1), " ") << "erased behind";
  }
}

}  // namespace
}  // namespace midway::booth_test
