#include "island/games/driftwood_striker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "island/booths/booth_flow.h"
#include "island/games/games.h"
#include "island/games/striker_rules.h"
#include "tests/island/games/game_bench.h"

namespace island {
namespace {

constexpr int kQuit = -1;

class DriftwoodStrikerGame : public GameBench {
 protected:
  // Each swing is stopped when the meter shows its target (kQuit: Q on that swing).
  void ScriptSwings(std::initializer_list<int> targets) {
    int swing = 1;
    for (int target : targets) {
      const ScreenTest thisSwing = Showing("Swing " + std::to_string(swing++) + " of 3");
      if (target == kQuit) {
        When(Both(thisSwing, MeterShows(20, 0)), "q");
      } else {
        When(Both(thisSwing, MeterShows(20, target)), " ");
      }
    }
  }
};

TEST_F(DriftwoodStrikerGame, ScoresTheBestOfThreeSwingsOnTheTower) {
  ScriptSwings({40, 88, 72});
  EXPECT_EQ(PlayDriftwoodStriker(session), 88);
  const VirtualScreen screen = Screen();
  EXPECT_EQ(screen.Text(4, 3, 24), "Swing 3 of 3   Best 88  ");
  EXPECT_EQ(screen.Fg(4, 3), 15);
  EXPECT_EQ(screen.Find("Three swings.  SPACE at the top of the meter.  The bell is at 100."),
            (VirtualScreen::Position{8, 4}));
  EXPECT_EQ(screen.Find("Otto's lesson: lift with everything.  [Q] quits."),
            (VirtualScreen::Position{17, 19}));
  // The tower, whole again: the puck is gone from the rail.
  EXPECT_EQ(screen.Cp437At(38, 5), 15);
  EXPECT_EQ(screen.Fg(38, 5), 14);
  EXPECT_EQ(screen.Text(36, 6, 5), "/\u2500\u2500\u2500\\");
  EXPECT_EQ(screen.Fg(36, 6), 6);
  for (int row = 7; row <= 16; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(screen.Cp437At(38, row), 179);
    EXPECT_EQ(screen.Fg(38, row), 8);
    EXPECT_EQ(screen.Text(30, row, 3), (row == 7 ? "100" : " " + std::to_string((17 - row) * 10)));
    EXPECT_EQ(screen.Fg(31, row), 8);
  }
  for (int column = 34; column < 43; ++column) EXPECT_EQ(screen.Cp437At(column, 17), 205);
  EXPECT_EQ(screen.Text(35, 18, 7), "[ pad ]");
  EXPECT_EQ(screen.Row(21), std::string(80, ' '));
  EXPECT_EQ(StrayControls(), 0);

  // The second swing of 88 as it stood: the puck on row 8, the sigh on row 21.
  const VirtualScreen second = ScreenAtPause(900, 1);
  EXPECT_EQ(second.Cp437At(38, 8), 219);
  EXPECT_EQ(second.Fg(38, 8), 14);
  EXPECT_EQ(second.Cp437At(38, 9), 179);
  EXPECT_TRUE(second.Contains("88.  The puck sighs back down."));
  EXPECT_EQ(second.Fg(second.Find("88.  The puck").value().column, 21), 7);
  EXPECT_EQ(second.Text(4, 3, 24), "Swing 2 of 3   Best 40  ");
}

// The tower reaches rows 17 and 18 (the pad, its base) and the meter row 20: the offer never
// cuts them in half; it comes on a screen of its own.
TEST_F(DriftwoodStrikerGame, AWinningGameGoesToTheOfferOnAScreenOfItsOwn) {
  ScriptSwings({40, 88, 72});
  WhenAsked(Showing("DOUBLE OR NOTHING on your 88?"), "n");
  WhenAsked(Showing("SCORE: 88"), " ");
  FinishBoothGame(session, 1, PlayDriftwoodStriker(session));
  EXPECT_EQ(terminal.ReactionsLeft(), 0u);
  const std::size_t at = terminal.Output().find("DOUBLE OR NOTHING on your 88?");
  ASSERT_NE(at, std::string::npos);
  const VirtualScreen offer = ScreenAfter(at + 49);
  EXPECT_EQ(offer.Find("DRIFTWOOD STRIKER")->row, 1);
  EXPECT_EQ(offer.Text(4, 20, 63),
            "From nowhere, a coin lands spinning on the sand.  The Barker's.");
  for (int row = 3; row <= 19; ++row) {
    EXPECT_EQ(offer.Text(1, row, 80), std::string(80, ' ')) << row << "\n" << offer.Dump();
  }
  EXPECT_EQ(offer.Text(1, 22, 80), std::string(80, ' '));
}

TEST_F(DriftwoodStrikerGame, ThePuckClimbsOneRowAFrameAndEachFrameSendsOnlyTwoCells) {
  ScriptSwings({100, kQuit});
  EXPECT_EQ(PlayDriftwoodStriker(session), 100);
  // 100 climbs from row 16 to row 7: ten frames of 45 ms.
  EXPECT_EQ(PauseCount(45), 10u);
  const VirtualScreen fifth = ScreenAtPause(45, 4);
  EXPECT_EQ(fifth.Cp437At(38, 12), 219);
  EXPECT_EQ(fifth.Cp437At(38, 13), 179);
  EXPECT_LE(MaxFrameBytes(45), 40u);
}

TEST_F(DriftwoodStrikerGame, QuitAfterTwoSwingsReturnsTheBetterOne) {
  ScriptSwings({60, 32, kQuit});
  EXPECT_EQ(PlayDriftwoodStriker(session), 60);
}

TEST_F(DriftwoodStrikerGame, QuitOnTheFirstSwingScoresZero) {
  ScriptSwings({kQuit});
  EXPECT_EQ(PlayDriftwoodStriker(session), 0);
  EXPECT_EQ(PauseCount(45), 0u);
}

struct TSwingCase {
  int power;
  int counts;
  bool bell;
};

// 97 sighs and counts 97; 98 and 99 ring the bell like 100 and count 100.
TEST_F(DriftwoodStrikerGame, NinetySevenSighsNinetyEightAndNinetyNineRingTheBell) {
  DrawStrikerTower(kit);
  const TSwingCase cases[] = {{97, 97, false}, {98, 100, true}, {99, 100, true}, {100, 100, true}};
  for (const TSwingCase& c : cases) {
    SCOPED_TRACE(c.power);
    const std::size_t before = terminal.Pauses().size();
    const std::size_t music = Screen().Music().size();
    EXPECT_EQ(StrikerSwing(session, c.power), c.counts);
    const VirtualScreen screen = Screen();
    EXPECT_EQ(screen.Cp437At(38, 7), 219);  // the puck at the top
    ASSERT_EQ(screen.Music().size(), music + 1);
    if (c.bell) {
      EXPECT_EQ(screen.Music().back(), "T220O6L16GGL4G");
      EXPECT_EQ(screen.Find("THE BELL!  It rings across the whole beach.  Gulls object."),
                (VirtualScreen::Position{12, 21}));
      EXPECT_EQ(screen.Fg(12, 21), 14);
      // The bell flashes white for 200 ms, then is yellow again.
      const std::vector<testsupport::TWait> pauses = terminal.Pauses();
      const auto flash = std::find_if(pauses.begin() + static_cast<long>(before), pauses.end(),
                                      [](const testsupport::TWait& p) { return p.Ms == 200; });
      ASSERT_NE(flash, pauses.end());
      EXPECT_EQ(ScreenAfter(flash->OutputSize).Fg(38, 5), 15);
      EXPECT_EQ(screen.Fg(38, 5), 14);
    } else {
      EXPECT_EQ(screen.Music().back(), "T140O1L16FC");
      EXPECT_TRUE(screen.Contains("97.  The puck sighs back down."));
      EXPECT_FALSE(screen.Contains("THE BELL!"));
    }
  }
}

// The luck save: LUCK 10 saves a swing below 15 four times in ten, once a day.
TEST_F(DriftwoodStrikerGame, AWeakSwingSavedByLuckCountsFortyOnceADay) {
  session.player.Luck = 10;
  for (uint64_t seed = 1;; ++seed) {
    common::Random probe(seed);
    if (probe.Between(0, 99) < 40) {
      Seed(seed);
      break;
    }
  }
  ScriptSwings({0, 4, kQuit});
  EXPECT_EQ(PlayDriftwoodStriker(session), 40);
  EXPECT_NE(session.player.TodayFlags & (1u << kLuckBonus), 0u);
  const VirtualScreen saved = ScreenAtPause(45, 0);
  EXPECT_EQ(saved.Find("The mallet slips... LUCK.  It catches on the way down."),
            (VirtualScreen::Position{14, 21}));
  EXPECT_EQ(saved.Fg(14, 21), 10);
  // Saved as 40: the puck climbs to row 12 (five frames); the second swing of 4 is not saved.
  EXPECT_EQ(PauseCount(45), 5u + 1u);
  EXPECT_EQ(Sent("The mallet slips"), 1);
  EXPECT_TRUE(ScreenAtPause(900, 1).Contains("4.  The puck sighs back down."));
}

}  // namespace
}  // namespace island
