#include "midway/games/high_striker.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/text_format.h"
#include "doorkit/session_end.h"
#include "midway/lot/booths.h"
#include "midway/lot/tunes.h"
#include "tests/midway/midway_fixture.h"

namespace midway {
namespace {

constexpr int kQuit = -1;

constexpr int kNoBlock = 0;

// The tower as DrawStrikerTower draws it, with the meter's block at (38, blockRow) (kNoBlock:
// none) and the bell label or, after a ring, "DING!".
void ExpectTowerWhole(const testsupport::VirtualScreen& screen, int blockRow, bool ding = false) {
  EXPECT_EQ(screen.Cp437At(36, 4), 15);
  EXPECT_EQ(screen.Text(37, 4, 6), ding ? " DING!" : " BELL ");
  EXPECT_EQ(screen.Cp437At(ding ? 44 : 43, 4), 15);
  if (blockRow != 5) {
    EXPECT_EQ(screen.Cp437At(38, 5), 186) << "the bell post";
    EXPECT_EQ(screen.Fg(38, 5), 8);
  }
  const std::pair<int, const char*> marks[] = {
      {6, " 95 \u2500 RING IT!"},  {8, " 85 \u2500 MIGHTY"},      {10, " 70 \u2500 STRONG"},
      {12, " 50 \u2500 FAIRGOER"}, {14, " 30 \u2500 SOFT SERVE"}, {16, " 10 \u2500 PUNY"}};
  for (const auto& [row, text] : marks) {
    if (row == blockRow) continue;
    EXPECT_EQ(screen.Text(30, row, static_cast<int>(std::string(text).size()) - 2), text)
        << "row " << row;
  }
  for (int row = 5; row <= 17; ++row) {
    const bool isMark = row >= 6 && row <= 16 && row % 2 == 0;
    if (row == blockRow) {
      EXPECT_EQ(screen.Cp437At(38, row), 219) << "the block on row " << row;
    } else if (!isMark && row != 5) {
      EXPECT_EQ(screen.Text(38, row, 1), " ") << "nothing left on row " << row;
    }
  }
  EXPECT_EQ(screen.Cp437At(34, 18), 220);
  EXPECT_EQ(screen.Cp437At(37, 18), 219);
}

class HighStrikerGame : public MidwayTest {
 protected:
  // Keys that stop the meter at exactly target: any other key ends a frame early and moves
  // the meter one step, so n keys then SPACE stop it after n steps. Draws from twin as the
  // game will draw from its generator.
  static std::optional<std::string> MeterKeys(common::Random& twin, int target) {
    common::Random trial = twin;
    int power = 0, direction = 1;
    std::string keys;
    for (int n = 0; n < 400; ++n) {
      if (power == target) {
        twin = trial;
        return keys + " ";
      }
      StepMeter(power, direction, 2 + trial.Below(kBoothSwing.StepSpread));
      keys += 'x';
    }
    return std::nullopt;
  }

  // Scripts swings stopped at the targets (kQuit: Q on that swing), on the first seed that
  // reaches them all. Each swing's keys come 20 ms into its first frame; the first perfect
  // swing while egg 5 is still hidden also gets a key for the egg screen after the chime.
  void ScriptSwings(const std::vector<int>& targets) {
    for (uint64_t seed = 1; seed < 200; ++seed) {
      common::Random twin(seed);
      std::vector<std::string> keys;
      for (int target : targets) {
        auto k = target == kQuit ? std::optional<std::string>("q") : MeterKeys(twin, target);
        if (!k) break;
        keys.push_back(*k);
      }
      if (keys.size() < targets.size()) continue;
      random.Seed(seed);
      bool eggHidden = session.player.EggFound[4] == 0;
      int64_t start = clock.NowMs();
      for (size_t i = 0; i < keys.size(); ++i) {
        terminal.KeyAt(start + 20, keys[i]);
        start += 20;
        if (targets[i] == 100) {
          start += 800 + 1100;
          if (eggHidden) {
            terminal.KeyAt(start + 10, "k");
            start += 10;
            eggHidden = false;
          }
        }
        start += 900;
      }
      return;
    }
    FAIL() << "no seed reaches every target";
  }
};

TEST_F(HighStrikerGame, ScoresTheBestOfThreeSwings) {
  ScriptSwings({40, 88, 72});
  EXPECT_EQ(HighStriker(session), 88);
  const auto screen = Screen();
  EXPECT_EQ(screen.Text(4, 6, 24), "Swing 3 of 3   Best: 88 ");
  // The message lines below the tower are clear again, and the tower is whole: the meter left
  // every label's letters in place.
  EXPECT_EQ(screen.Text(4, 20, 60), std::string(60, ' '));
  EXPECT_EQ(screen.Text(4, 21, 60), std::string(60, ' '));
  ExpectTowerWhole(screen, MeterRow(72));
  EXPECT_EQ(session.player.RangBell, 0);
  EXPECT_TRUE(screen.Contains("HIGH STRIKER"));
  // Above the tower, clear of the bell label.
  EXPECT_EQ(screen.Find("Three swings. SPACE stops"), (testsupport::VirtualScreen::Position{5, 3}));
}

// The block a swing stopped at leaves the tower when the next swing's meter starts climbing.
TEST_F(HighStrikerGame, TheLastSwingsBlockLeavesWhenTheNextClimbs) {
  ScriptSwings({92, 40, kQuit});
  HighStriker(session);
  // When the second swing starts, the first one's block (in the 95 mark's label) is gone and
  // the label whole again, before the new meter shows.
  ExpectTowerWhole(FirstScreenShowing("Swing 2 of 3"), kNoBlock);
  ExpectTowerWhole(FirstScreenShowing("Swing 3 of 3"), kNoBlock);
}

TEST_F(HighStrikerGame, QuitAfterOneSwingOf90StillWins) {
  ScriptSwings({90, kQuit});
  const int score = HighStriker(session);
  EXPECT_EQ(score, 90);
  EXPECT_GE(score, kBoothTable[3].WinScore);
  EXPECT_EQ(Screen().Text(4, 6, 24), "Swing 2 of 3   Best: 90 ");
}

TEST_F(HighStrikerGame, QuitOnTheFirstSwingScoresZero) {
  ScriptSwings({kQuit});
  EXPECT_EQ(HighStriker(session), 0);
}

struct SwingCase {
  int power;
  const char* message;
  int colour;
  const char* tune;
  bool bell;
};

class SwingJudged : public HighStrikerGame, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(SwingJudged, MessageColourTuneAndBell) {
  const SwingCase& c = GetParam();
  session.MusicOn = true;
  ScriptSwings({c.power, kQuit});
  EXPECT_EQ(HighStriker(session), c.power);
  const auto screen = ScreenAtPause(900);
  EXPECT_EQ(screen.Text(4, 20, static_cast<int>(std::strlen(c.message))), c.message);
  EXPECT_EQ(screen.Fg(4, 20), c.colour);
  // The message hides nothing of the tower: every mark stands beside it.
  ExpectTowerWhole(screen, MeterRow(c.power), c.bell);
  EXPECT_EQ(screen.Text(44, 11, 3), common::FormatText("%3d", c.power));
  EXPECT_EQ(screen.Cp437At(38, MeterRow(c.power)), 219);
  EXPECT_EQ(screen.Music(), std::vector<std::string>{c.tune});
  EXPECT_EQ(screen.Text(37, 4, 6), c.bell ? " DING!" : " BELL ");
  EXPECT_EQ(screen.Fg(38, 4), c.bell ? 15 : 14);
  EXPECT_FALSE(PausedFor(800));
  EXPECT_EQ(session.player.RangBell, c.bell ? 1 : 0);
  // After the pause the bell label is back, nothing of "DING!" beside it, and the message
  // line is blank.
  const auto after = Screen();
  EXPECT_EQ(after.Text(37, 4, 6), " BELL ");
  EXPECT_EQ(after.Fg(38, 4), 14);
  EXPECT_EQ(after.Text(44, 4, 1), " ");
  EXPECT_EQ(after.Text(4, 20, 60), std::string(60, ' '));
  // The quit came in the next swing's first frame: its block at the bottom, the last one gone.
  ExpectTowerWhole(after, MeterRow(0));
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, SwingJudged,
    ::testing::Values(SwingCase{69, "69... the puck barely leaves the ground.", 8, TuneMiss, false},
                      SwingCase{70, "70 - a mighty swing!", 14, TuneHit, false},
                      SwingCase{94, "94 - a mighty swing!", 14, TuneHit, false},
                      SwingCase{95, "95! THE BELL RINGS ACROSS THE MIDWAY!", 12, TuneBell, true},
                      SwingCase{99, "99! THE BELL RINGS ACROSS THE MIDWAY!", 12, TuneBell, true}));

// Ringing the bell opens Whack-a-Mole, so it is on disk before the next key wait.
TEST_F(HighStrikerGame, RingingIsSavedEvenIfTheCallerDrops) {
  ScriptSwings({96});  // then no more keys: the idle limit ends the visit in the next swing
  EXPECT_THROW(HighStriker(session), doorkit::SessionEnd);
  EXPECT_EQ(StoredPlayer().RangBell, 1);
}

TEST_F(HighStrikerGame, ExactlyHundredChimesAndGivesEggFive) {
  ScriptSwings({100, kQuit});
  EXPECT_EQ(HighStriker(session), 100);
  EXPECT_TRUE(PausedFor(800));
  const auto chime = ScreenAtPause(1100);
  EXPECT_EQ(chime.Text(4, 21, 52), "And underneath the bell... a strange, perfect chime.");
  EXPECT_EQ(chime.Fg(4, 21), 13);
  EXPECT_EQ(chime.Text(4, 20, 4), "100!");
  ExpectTowerWhole(chime, MeterRow(100), /*ding=*/true);
  // The egg screen waits for the key before the last (the last is Q).
  const auto egg = ScreenAtKey(KeysRead() - 2);
  EXPECT_TRUE(egg.Contains("* EASTER EGG FOUND! *"));
  EXPECT_TRUE(egg.Contains("THE PERFECT CHIME"));
  EXPECT_EQ(StoredPlayer().EggFound[4], 1);
  EXPECT_EQ(StoredPlayer().RangBell, 1);
  // The booth is drawn again, all but its instruction line.
  const auto redrawn = ScreenAtPause(900);
  EXPECT_TRUE(redrawn.Contains("HIGH STRIKER"));
  EXPECT_TRUE(redrawn.Contains("RING IT!"));
  EXPECT_FALSE(redrawn.Contains("Three swings"));
  EXPECT_FALSE(redrawn.Contains("EASTER EGG"));
  EXPECT_EQ(redrawn.Text(4, 21, 60), std::string(60, ' '));
}

TEST_F(HighStrikerGame, SecondPerfectSwingChimesWithoutAnotherEgg) {
  ScriptSwings({100, 100, kQuit});
  EXPECT_EQ(HighStriker(session), 100);
  EXPECT_EQ(Count(terminal.Output(), "EASTER EGG FOUND"), 1);
  EXPECT_EQ(Count(terminal.Output(), "perfect chime"), 2);
  // No redraw this time: the chime is still showing when the swing's pause begins.
  const auto second = ScreenAtPause(900, 1);
  EXPECT_EQ(second.Text(4, 21, 52), "And underneath the bell... a strange, perfect chime.");
}

TEST_F(HighStrikerGame, KeysPressedBeforeASwingDoNotCount) {
  terminal.Key(" ");  // waiting before the game starts: drained
  ScriptSwings({60, kQuit});
  EXPECT_EQ(HighStriker(session), 60);
}

}  // namespace
}  // namespace midway
