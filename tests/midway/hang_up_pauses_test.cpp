// A caller who hangs up in the middle of any of the door's pauses: the pause ends at once and
// so does the visit, and what the game saves after the pause (an egg) is saved all the same.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "doorkit/session_end.h"
#include "midway/final/final_night.h"
#include "midway/games/maze_rules.h"
#include "midway/lot/booths.h"
#include "midway/shell/shell.h"
#include "tests/midway/finale_fixture.h"
#include "tests/midway/games/maze_search.h"
#include "tests/midway/midway_fixture.h"

namespace midway {
namespace {

using Scenario = std::function<void(MidwayBench&)>;

struct TRun {
  int pauses = 0;
  int64_t hangUpMs = -1;  // when the line dropped, -1: it did not
  int64_t endMs = 0;      // when the scenario ended
  bool eggSix = false;
};

// The caller Pat on file at slot 0, on a socket.
void PatOnFile(MidwayBench& b) {
  b.AttachCaller();
  b.terminal.HangUpWhenDone(true);
  b.session.player.Name = "Pat";
  b.session.player.BoothOpen.fill(1);
  b.session.player.FinalUnlocked = 1;
  b.session.player.LastDay = 20260806;
  b.WriteRecords({b.session.player});
  b.session.PlayerSlot = 0;
}

// Runs the scenario on a fresh bench; the line drops halfway through pause nth (-1: never).
TRun Run(const Scenario& scenario, int nth) {
  MidwayBench b(20260806);
  b.terminal.HangUpInPause(nth);
  try {
    scenario(b);
  } catch (const doorkit::SessionEnd&) {
  }
  TRun run;
  run.pauses = b.terminal.PausesAsked();
  run.hangUpMs = b.terminal.HangUpTime();
  run.endMs = b.clock.NowMs();
  if (b.session.PlayerSlot >= 0) run.eggSix = b.StoredPlayer().EggFound[5] == 1;
  return run;
}

// Every pause of the scenario, one run each with the hang-up inside it.
void ExpectEveryPauseEndsAtOnce(const Scenario& scenario, bool eggSixKept = false) {
  const TRun whole = Run(scenario, -1);
  ASSERT_GT(whole.pauses, 0);
  for (int nth = 0; nth < whole.pauses; ++nth) {
    SCOPED_TRACE("hang-up in pause " + std::to_string(nth));
    const TRun cut = Run(scenario, nth);
    ASSERT_GE(cut.hangUpMs, 0);
    EXPECT_LE(cut.endMs - cut.hangUpMs, 2) << "virtual milliseconds after the hang-up";
    if (eggSixKept) {
      EXPECT_TRUE(cut.eggSix);
    }
  }
}

TEST(HangUpInAPause, FinalNightFromTheRoundsToTheEnding) {
  ExpectEveryPauseEndsAtOnce([](MidwayBench& b) {
    PatOnFile(b);
    b.session.config.BarkerMin = b.session.config.BarkerMax = 0;
    FinalNightScript script(b.terminal, b.clock.NowMs());
    script.Rounds(38, 39, 39, 39, 0);
    for (int screen = 0; screen < 4; ++screen) script.AnyKey();  // reckoning .. completion
    FinalNight(b.session);
  });
}

// The hidden room's two pauses come before its egg is saved: a hang-up in either still
// leaves egg 6 on file.
TEST(HangUpInAPause, TheFunHouseHiddenRoom) {
  ExpectEveryPauseEndsAtOnce(
      [](MidwayBench& b) {
        PatOnFile(b);
        b.clock.SetLocalNow({2026, 8, 6, 20, 0, 0});  // maze 1
        const auto walk =
            MazeWalk(MazeData(1), kMazeStart, FindCell(MazeData(1), 'E'), /*throughSecret=*/true);
        ASSERT_TRUE(walk);
        for (char key : *walk + "kq") b.terminal.KeyAfter(2000, std::string(1, key));
        FunHouseMaze(b.session);
      },
      /*eggSixKept=*/true);
}

TEST(HangUpInAPause, TheGoodbye) {
  ExpectEveryPauseEndsAtOnce([](MidwayBench& b) {
    PatOnFile(b);
    GoodbyeScreen(b.session);
  });
}

}  // namespace
}  // namespace midway
