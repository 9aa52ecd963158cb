// Every moving marker of the back lot judges a key against the frame that was on the caller's
// screen when the key arrived: not the frame drawn after it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backlot/closing/closing_throws.h"
#include "backlot/lot/booths.h"
#include "tests/backlot/backlot_fixture.h"

namespace backlot {
namespace {

constexpr uint64_t kFrameSeed = 11;

// The marker as the caller sees it, or nothing when it is not on the screen.
using MarkerReader = std::function<std::optional<int>(const VirtualScreen&)>;

// A meter: how many of its cells are filled (character 219).
MarkerReader MeterFill(int column, int row, int cells) {
  return [=](const VirtualScreen& s) -> std::optional<int> {
    if (s.Cp437At(column, row) != 219 && s.Cp437At(column, row) != 250) return std::nullopt;
    int filled = 0;
    while (filled < cells && s.Cp437At(column + filled, row) == 219) ++filled;
    return filled;
  };
}

// A marker (character 219) somewhere along a row: its column.
MarkerReader MarkerColumn(int from, int to, int row) {
  return [=](const VirtualScreen& s) -> std::optional<int> {
    for (int x = from; x <= to; ++x) {
      if (s.Cp437At(x, row) == 219) return x;
    }
    return std::nullopt;
  };
}

// The arrow "--->" in a column: its row.
MarkerReader ArrowRow(int column, int top, int bottom) {
  return [=](const VirtualScreen& s) -> std::optional<int> {
    for (int y = top; y <= bottom; ++y) {
      if (s.Text(column, y, 4) == "--->") return y;
    }
    return std::nullopt;
  };
}

struct FrameCase {
  const char* Name;
  std::function<int(TSession&)> Play;
  const char* Before;  // keys waiting when the game starts (a SPACE locks a first meter)
  MarkerReader Marker;
};

// One game on its own bench, SPACE at a given virtual time, then keys that end it whatever
// follows (a 2 frees a goldfish that may turn up; a Q that comes first is dropped by it).
struct FrameRun {
  explicit FrameRun(const FrameCase& c, int64_t spaceAt) : bench(kFrameSeed) {
    bench.AttachCaller();
    LoadBacklotPlayer(bench.session, "Pat");
    bench.terminal.Key(c.Before);
    bench.terminal.KeyAt(spaceAt, " ");
    int64_t at = spaceAt;
    for (const char* key : {"q", "2", "q", "q", "q"}) bench.terminal.KeyAt(at += 10'000, key);
    c.Play(bench.session);
  }
  BacklotBench bench;
};

struct SeenFrame {
  TWait Wait;
  int Marker;
};

// The frames before SPACE in which the marker was on the screen.
std::vector<SeenFrame> MarkerFrames(const FrameRun& run, const MarkerReader& marker,
                                    int64_t until) {
  std::vector<SeenFrame> frames;
  for (const TWait& w : run.bench.FrameWaits()) {
    if (w.AtMs + w.Ms > until) break;
    if (auto at = marker(run.bench.ScreenDuring(w))) frames.push_back({w, *at});
  }
  return frames;
}

// Where the marker stood once the key had been judged: at the first wait begun after it arrived
// (a key that ends a frame's wait is followed at once by the next wait).
std::optional<int> MarkerAfter(const FrameRun& run, const MarkerReader& marker, int64_t keyAt) {
  for (const TWait& w : run.bench.Waits()) {
    if (w.AtMs >= keyAt) return marker(run.bench.ScreenDuring(w));
  }
  return std::nullopt;
}

class FrameKeys : public ::testing::TestWithParam<FrameCase> {};

// For a frame in the middle of a sweep and for the frame where the marker turns at an edge,
// SPACE halfway through the frame's time, and a millisecond before it ends, locks the marker
// where that frame showed it.
TEST_P(FrameKeys, AKeyCountsForTheFrameOnScreenWhenItArrived) {
  const FrameCase& c = GetParam();
  const int64_t probeUntil = testsupport::DoorBench::Start() + 4'000;
  const FrameRun probe(c, probeUntil);
  const std::vector<SeenFrame> frames = MarkerFrames(probe, c.Marker, probeUntil);
  ASSERT_GE(frames.size(), 4u);

  std::optional<size_t> middle, edge;
  for (size_t i = 1; i + 1 < frames.size(); ++i) {
    const int before = frames[i - 1].Marker, at = frames[i].Marker, after = frames[i + 1].Marker;
    if (!middle && i >= 2 && before != at && at != after && before != after) middle = i;
    if (!edge && before == after && at != before) edge = i;
  }
  ASSERT_TRUE(middle.has_value());
  ASSERT_TRUE(edge.has_value()) << "the marker turns within four seconds";

  for (const size_t n : {*middle, *edge}) {
    const TWait& frame = frames[n].Wait;
    for (const int64_t offset : {frame.Ms / 2, frame.Ms - 1}) {
      const int64_t keyAt = frame.AtMs + offset;
      const FrameRun run(c, keyAt);
      EXPECT_EQ(MarkerAfter(run, c.Marker, keyAt), frames[n].Marker)
          << c.Name << ": frame " << n << ", key " << offset << " ms into its " << frame.Ms
          << " ms";
    }
  }
}

int PlayRoll(TSession& s) { return ClosingRoll(s); }
int PlayClosingDart(TSession& s) { return ClosingDart(s); }

INSTANTIATE_TEST_SUITE_P(
    MovingGames, FrameKeys,
    ::testing::Values(FrameCase{"SkeeBallPower", SkeeBall, "", MeterFill(11, 17, 25)},
                      FrameCase{"SkeeBallDrift", SkeeBall, " ", MarkerColumn(11, 36, 18)},
                      FrameCase{"RapidDarts", RapidDarts, "", ArrowRow(50, 6, 18)},
                      FrameCase{"GoldfishArc", GoldfishToss, "", MeterFill(11, 17, 20)},
                      FrameCase{"GoldfishPower", GoldfishToss, " ", MeterFill(11, 18, 20)},
                      FrameCase{"ClosingRoll", PlayRoll, "", MeterFill(27, 10, 25)},
                      FrameCase{"ClosingDart", PlayClosingDart, "", ArrowRow(30, 8, 16)}),
    [](const ::testing::TestParamInfo<FrameCase>& param) { return std::string(param.param.Name); });

// A key that does not count neither ends the frame nor moves the marker early.
TEST(FrameKeysOther, AKeyThatDoesNotCountLeavesTheFrameItsWholeTime) {
  const int64_t probeUntil = testsupport::DoorBench::Start() + 4'000;
  const FrameCase darts{"RapidDarts", RapidDarts, "", ArrowRow(50, 6, 18)};
  const FrameRun probe(darts, probeUntil);
  const std::vector<TWait> frames = probe.bench.FrameWaits();
  ASSERT_GE(frames.size(), 5u);

  BacklotBench bench(kFrameSeed);
  bench.AttachCaller();
  LoadBacklotPlayer(bench.session, "Pat");
  bench.terminal.KeyAt(frames[3].AtMs + 5, "x");
  bench.terminal.KeyAt(probeUntil, " ");
  bench.terminal.KeyAt(probeUntil + 10'000, "q");
  RapidDarts(bench.session);
  const std::vector<TWait> seen = bench.FrameWaits();
  ASSERT_GE(seen.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(seen[i].AtMs, frames[i].AtMs) << "frame " << i;
    EXPECT_EQ(seen[i].Ms, frames[i].Ms) << "frame " << i;
  }
}

}  // namespace
}  // namespace backlot
