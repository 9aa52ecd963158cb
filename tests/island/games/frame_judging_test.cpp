// A key counts for the frame that was on the caller's screen when it came: every island game
// with a moving marker, a key typed partway through a frame's pause, mid-sweep and at the frame
// where the marker turns; keys typed the moment a question shows are the answer.
#include <gtest/gtest.h>

#include <string>

#include "island/booths/booth_pieces.h"
#include "island/games/games.h"
#include "island/manor/manor.h"
#include "tests/island/games/game_bench.h"

namespace island {
namespace {

// Partway through a frame: every frame below lasts 22 ms or more.
constexpr int64_t kInFrameMs = 15;
constexpr int kNerve = 3;

class MarkerGame : public GameBench {
 public:
  MarkerGame() {
    session.player.Nerve = kNerve;
    session.player.Bottles = 0x0FFF;  // every bite a fish: no bottle screens
    session.player.Eggs[4] = 1;       // and no bell
  }

  // Each returns where the marker stood for the SPACE typed kInFrameMs into the frame that
  // showed the target.
  int PowerMeter(int target) {
    WhenAfter(MeterShows(12, target), kInFrameMs, " ");
    bool quit = false;
    return RunPowerMeter(session, 12, 30, true, quit);
  }
  int StrikerSwing(int target) {
    WhenAfter(Both(Showing("Swing 1 of 3"), MeterShows(20, target)), kInFrameMs, " ");
    When(Both(Showing("Swing 2 of 3"), MeterShows(20, 4)), "q");
    return PlayDriftwoodStriker(session);  // the best swing: the first
  }
  int GauntletSwing(int target) {
    WhenAfter(MeterShows(20, target), kInFrameMs, " ");
    return GauntletStrike(session);
  }
  // Bottle Fishing: the target on one of its bars (power on row 15, drift on row 16, the first
  // pull on row 18), the others stopped at once where they start; read back from the screen.
  int FishingBar(int row, int target) {
    WhenAsked(Showing("Line ready.  SPACE to start the cast."), " ");
    const auto bar = [row, target](int barRow, int start) {
      return barRow == row ? target : start;
    };
    const auto react = [this, row](ScreenTest test, int barRow) {
      if (barRow == row) {
        WhenAfter(std::move(test), kInFrameMs, " ");
      } else {
        When(std::move(test), " ");
      }
    };
    react(MeterShows(15, bar(15, 4)), 15);
    react(Both(Showing("DRIFT ["), MarkerAt(16, bar(16, 0))), 16);
    react(Both(Showing("REEL  ["), MarkerAt(18, bar(18, 0))), 18);
    for (int pull = 2; pull <= 3; ++pull) When(Both(Showing("REEL  ["), MarkerAt(18, 0)), " ");
    PlayBottleFishing(session);
    const VirtualScreen cast = ScreenAtPause(20, 0);  // the cast flying: power and drift
    if (row == 15) {
      for (int level = 0; level <= 100; level += 4) {
        if (MeterShows(15, level)(cast)) return level;
      }
      return -1;
    }
    for (int position = 0; position <= 24; ++position) {
      if (row == 16 && MarkerAt(row, position)(cast)) return position;
      if (row == 18 && MarkerAt(row, position)(ScreenAtPause(600, 1))) return position;  // verdict
    }
    return -1;
  }
};

struct TMarkerCase {
  const char* name;
  int (MarkerGame::*play)(int target);
  int row;  // Bottle Fishing's bar, else 0
  int target;
};

class FrameOnScreen : public MarkerGame, public ::testing::WithParamInterface<TMarkerCase> {};

TEST_P(FrameOnScreen, ASpaceStopsTheMarkerWhereItWasWhenTyped) {
  const TMarkerCase& c = GetParam();
  const int judged = c.row == 0 ? (this->*c.play)(c.target) : FishingBar(c.row, c.target);
  EXPECT_EQ(judged, c.target);
  EXPECT_EQ(terminal.ReactionsLeft(), 0u);
}

// Mid-sweep, and the frame where the marker turns back: the meter at 100, the bars at 24.
INSTANTIATE_TEST_SUITE_P(
    Island, FrameOnScreen,
    ::testing::Values(TMarkerCase{"PowerMeterMid", &MarkerGame::PowerMeter, 0, 40},
                      TMarkerCase{"PowerMeterTop", &MarkerGame::PowerMeter, 0, 100},
                      TMarkerCase{"StrikerMid", &MarkerGame::StrikerSwing, 0, 72},
                      TMarkerCase{"StrikerTop", &MarkerGame::StrikerSwing, 0, 100},
                      TMarkerCase{"GauntletStrikeMid", &MarkerGame::GauntletSwing, 0, 56},
                      TMarkerCase{"GauntletStrikeTop", &MarkerGame::GauntletSwing, 0, 100},
                      TMarkerCase{"FishingPowerMid", nullptr, 15, 48},
                      TMarkerCase{"FishingPowerTop", nullptr, 15, 100},
                      TMarkerCase{"FishingDriftMid", nullptr, 16, 9},
                      TMarkerCase{"FishingDriftEdge", nullptr, 16, 24},
                      TMarkerCase{"FishingReelMid", nullptr, 18, 13},
                      TMarkerCase{"FishingReelEdge", nullptr, 18, 24}),
    [](const ::testing::TestParamInfo<TMarkerCase>& c) { return std::string(c.param.name); });

// A key the meter does not take neither stops it nor cuts its frame short: the SPACE typed in
// the tenth frame still finds the tenth level.
TEST_F(MarkerGame, AnIgnoredKeyDoesNotShortenItsFrame) {
  const int64_t frame = 30 + kNerve;
  const int64_t start = clock.NowMs();
  terminal.KeyAt(start + 2 * frame + kInFrameMs, "x");
  terminal.KeyAt(start + 9 * frame + kInFrameMs, " ");
  bool quit = false;
  EXPECT_EQ(RunPowerMeter(session, 12, 30, true, quit), 40);
  EXPECT_EQ(clock.NowMs() - start, 9 * frame + kInFrameMs);
}

// A SPACE typed at the last swing's verdict is not for the next meter, which runs until the
// caller presses again.
TEST_F(MarkerGame, AKeyTypedBeforeTheMeterShowsIsNotForIt) {
  terminal.Key(" ");
  WhenAfter(MeterShows(12, 20), kInFrameMs, " ");
  bool quit = false;
  EXPECT_EQ(RunPowerMeter(session, 12, 30, true, quit), 20);
}

// The crabs: a cheer typed while a tick is on the screen drives the move that follows that
// tick, and shows with it. (The race reads cheers between its ticks; this holds it there.)
TEST_F(MarkerGame, ACheerCountsForTheMoveAfterTheTickOnScreen) {
  Seed(3);
  const int64_t start = clock.NowMs();
  terminal.KeyAt(start + 1, "1");       // the pick: the race's first tick shows at once
  terminal.KeyAt(start + 1 + 90, " ");  // halfway through that tick's pause
  PlayCrabDerby(session);
  EXPECT_EQ(ScreenAtPause(180, 0).Text(4, 20, 5), "     ");
  EXPECT_EQ(ScreenAtPause(180, 1).Text(4, 20, 20), "GO GO GO GO GO      ");
  EXPECT_EQ(ScreenAtPause(180, 2).Text(4, 20, 5), "     ");
}

// A key typed the moment a question shows, before the game reads, is its answer.
struct TPromptCase {
  const char* name;
  int (*play)(TSession&);
  const char* prompt;
  const char* answer;
  const char* answered;  // what shows once the answer is taken
  const char* orElse;    // or this
};

class QuestionOnScreen : public GameBench, public ::testing::WithParamInterface<TPromptCase> {};

TEST_P(QuestionOnScreen, AKeyTypedAsItShowsIsTheAnswer) {
  const TPromptCase& c = GetParam();
  Seed(2);
  When(Showing(c.prompt), c.answer);
  for (int i = 0; i < 8; ++i) WhenAsked(AnyScreen(), "q");  // then out, whatever asks next
  c.play(session);
  EXPECT_GE(Sent(c.answered) + Sent(c.orElse), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Island, QuestionOnScreen,
    ::testing::Values(TPromptCase{"WhichShell", &PlayShellGame, "Which shell?  [1] [2] [3]", "2",
                                  "THE PEARL.  Called it.", "Empty.  It was under"},
                      TPromptCase{"PickACrab", &PlayCrabDerby, "Pick your crab [1-4]", "3",
                                  "You: PINCHY", "You: PINCHY"},
                      TPromptCase{"StartTheCast", &PlayBottleFishing,
                                  "Line ready.  SPACE to start the cast.", " ", "POWER [",
                                  "POWER ["},
                      TPromptCase{"GauntletShell", &GauntletShell, "Which shell?  [1] [2] [3]", "1",
                                  "The pearl.  He blinks.", "\"The house never blinks.\""}),
    [](const ::testing::TestParamInfo<TPromptCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace island
