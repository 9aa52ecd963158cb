#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/text_format.h"
#include "doorkit/session_end.h"
#include "midway/booths.h"
#include "midway/high_striker.h"
#include "midway/tunes.h"
#include "tests/midway/midway_fixture.h"

namespace midway {
namespace {

constexpr int kQuit = -1;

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
  // The message lines are clear again, and the tower is whole: the 85 mark that the message
  // line runs through is back, and the meter left every label's letters in place.
  EXPECT_EQ(screen.Text(4, 8, 26), std::string(26, ' '));
  EXPECT_EQ(screen.Text(30, 8, 12), " 85 \u2500 MIGHTY");
  EXPECT_EQ(screen.Text(42, 8, 22), std::string(22, ' '));
  EXPECT_EQ(screen.Text(4, 9, 60), std::string(60, ' '));
  EXPECT_EQ(screen.Text(30, 12, 14), " 50 \u2500 FAIRGOER");
  EXPECT_EQ(screen.Text(30, 14, 16), " 30 \u2500 SOFT SERVE");
  EXPECT_EQ(session.player.RangBell, 0);
  EXPECT_TRUE(screen.Contains("HIGH STRIKER"));
  EXPECT_EQ(screen.Find("Three swings. SPACE stops"), (testsupport::VirtualScreen::Position{5, 4}));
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
  EXPECT_EQ(screen.Text(4, 8, static_cast<int>(std::strlen(c.message))), c.message);
  EXPECT_EQ(screen.Fg(4, 8), c.colour);
  EXPECT_EQ(screen.Text(44, 11, 3), common::FormatText("%3d", c.power));
  EXPECT_EQ(screen.Cp437At(38, MeterRow(c.power)), 219);
  EXPECT_EQ(screen.Music(), std::vector<std::string>{c.tune});
  EXPECT_EQ(screen.Text(37, 4, 6), c.bell ? " DING!" : " BELL ");
  EXPECT_EQ(screen.Fg(38, 4), c.bell ? 15 : 14);
  EXPECT_FALSE(PausedFor(800));
  EXPECT_EQ(session.player.RangBell, c.bell ? 1 : 0);
  // After the pause the bell label is back and the message lines are blank but for the
  // tower's 85 mark.
  const auto after = Screen();
  EXPECT_EQ(after.Text(37, 4, 6), " BELL ");
  EXPECT_EQ(after.Fg(38, 4), 14);
  EXPECT_EQ(after.Text(4, 8, 26), std::string(26, ' '));
  EXPECT_EQ(after.Text(31, 8, 9), "85 \u2500 MIGH");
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
  EXPECT_EQ(chime.Text(4, 9, 52), "And underneath the bell... a strange, perfect chime.");
  EXPECT_EQ(chime.Fg(4, 9), 13);
  EXPECT_EQ(chime.Text(4, 8, 4), "100!");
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
  EXPECT_EQ(redrawn.Text(4, 9, 60), std::string(60, ' '));
}

TEST_F(HighStrikerGame, SecondPerfectSwingChimesWithoutAnotherEgg) {
  ScriptSwings({100, 100, kQuit});
  EXPECT_EQ(HighStriker(session), 100);
  EXPECT_EQ(Count(terminal.Output(), "EASTER EGG FOUND"), 1);
  EXPECT_EQ(Count(terminal.Output(), "perfect chime"), 2);
  // No redraw this time: the chime is still showing when the swing's pause begins.
  const auto second = ScreenAtPause(900, 1);
  EXPECT_EQ(second.Text(4, 9, 52), "And underneath the bell... a strange, perfect chime.");
}

TEST_F(HighStrikerGame, KeysPressedBeforeASwingDoNotCount) {
  terminal.Key(" ");  // waiting before the game starts: drained
  ScriptSwings({60, kQuit});
  EXPECT_EQ(HighStriker(session), 60);
}

}  // namespace
}  // namespace midway
