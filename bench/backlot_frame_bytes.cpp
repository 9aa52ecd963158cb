// Bytes on the wire for one frame of each Season Two booth game's moving marker: the Skee Ball
// power meter and drift marker, the Rapid Darts arrow, the Plinko chip, the Goldfish meters; and
// for one step through the Mirror Maze.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backlot/lot/booths.h"
#include "backlot/shell/session.h"
#include "common/random.h"
#include "doorkit/kit.h"

namespace {

class FrameClock final : public doorkit::Clock {
 public:
  int64_t NowMs() override { return now_; }
  void SleepMs(int64_t ms) override {
    sleeps.push_back({ms, *written});
    now_ += ms;
  }
  doorkit::LocalDateTime LocalNow() override { return {2026, 8, 15, 21, 0, 0}; }
  void Advance(int64_t ms) { now_ += ms; }

  struct Sleep {
    int64_t ms;
    size_t written;  // bytes sent before it
  };
  std::vector<Sleep> sleeps;
  const size_t* written = nullptr;

 private:
  int64_t now_ = 0;
};

// Records what is sent; keys become readable at their virtual times.
class Caller final : public doorkit::Connection {
 public:
  explicit Caller(FrameClock& clock) : clock_(clock) { clock.written = &size_; }
  void KeyAt(int64_t ms, char key) { keys_.push_back({ms, key}); }
  void Write(std::string_view bytes) override { size_ += bytes.size(); }
  void Flush() override {}
  doorkit::ReadResult Read(int64_t timeoutMs) override {
    if (!keys_.empty() && keys_.front().first <= clock_.NowMs()) {
      const char key = keys_.front().second;
      keys_.pop_front();
      readsAt.push_back(size_);
      return {doorkit::ReadStatus::Byte, static_cast<uint8_t>(key)};
    }
    if (keys_.empty()) return {doorkit::ReadStatus::Closed, 0};
    const int64_t wait =
        std::min(timeoutMs < 0 ? INT64_MAX : timeoutMs, keys_.front().first - clock_.NowMs());
    clock_.Advance(std::max<int64_t>(wait, 0));
    return {doorkit::ReadStatus::Timeout, 0};
  }
  bool Remote() const override { return true; }

  std::vector<size_t> readsAt;  // bytes sent before each key was read

 private:
  FrameClock& clock_;
  std::deque<std::pair<int64_t, char>> keys_;
  size_t size_ = 0;
};

class NoFactory final : public doorkit::ConnectionFactory {
 public:
  std::unique_ptr<doorkit::Connection> OpenSocket(int64_t) override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenStdio() override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenConsole() override { return nullptr; }
  void Console(std::string_view) override {}
};

// Plays the game with the keys; the clock (its sleeps) and the caller (its reads) stay behind.
struct Played {
  FrameClock clock;
  std::vector<size_t> readsAt;
};
void Play(Played& played, int (*game)(backlot::TSession&),
          const std::vector<std::pair<int64_t, char>>& keys) {
  NoFactory factory;
  doorkit::Kit kit(played.clock, factory);
  auto owned = std::make_unique<Caller>(played.clock);
  Caller* caller = owned.get();
  for (auto [ms, key] : keys) caller->KeyAt(ms, key);
  kit.Attach(std::move(owned));
  common::Random random(1);
  backlot::TSession session(kit, random, ".");
  try {
    game(session);
  } catch (...) {  // the caller's script ran out
  }
  played.readsAt = caller->readsAt;
}

// Reports the bytes of the frames paused for frameMs.
void Measure(const char* what, int (*game)(backlot::TSession&),
             const std::vector<std::pair<int64_t, char>>& keys, std::vector<int64_t> frameMs) {
  Played played;
  Play(played, game, keys);
  FrameClock& clock = played.clock;
  std::map<int64_t, std::pair<size_t, size_t>> perLength;  // frames, bytes
  size_t most = 0;
  for (size_t i = 1; i < clock.sleeps.size(); ++i) {
    const auto& prev = clock.sleeps[i - 1];
    const auto& sleep = clock.sleeps[i];
    bool frame = false, framePrev = false;
    for (int64_t ms : frameMs) frame |= sleep.ms == ms, framePrev |= prev.ms == ms;
    if (!frame || !framePrev) continue;
    const size_t bytes = sleep.written - prev.written;
    perLength[sleep.ms].first += 1;
    perLength[sleep.ms].second += bytes;
    most = std::max(most, bytes);
  }
  size_t frames = 0, bytes = 0;
  for (auto& [ms, fb] : perLength) frames += fb.first, bytes += fb.second;
  std::printf("%-28s %5zu frames, %6.1f bytes per frame on average, %3zu at most\n", what, frames,
              frames ? static_cast<double>(bytes) / static_cast<double>(frames) : 0.0, most);
}

}  // namespace

// Reports the bytes sent from one key read to the next after the first (one step each).
void MeasureSteps(const char* what, int (*game)(backlot::TSession&), const std::string& keys) {
  std::vector<std::pair<int64_t, char>> script;
  for (size_t i = 0; i < keys.size(); ++i) script.push_back({100 * int64_t(i + 1), keys[i]});
  Played played;
  Play(played, game, script);
  const std::vector<size_t>& at = played.readsAt;
  size_t steps = 0, bytes = 0, most = 0;
  for (size_t i = 2; i < at.size(); ++i) {
    const size_t step = at[i] - at[i - 1];
    steps += 1;
    bytes += step;
    most = std::max(most, step);
  }
  std::printf("%-28s %5zu steps,  %6.1f bytes per step on average,  %3zu at most\n", what, steps,
              steps ? static_cast<double>(bytes) / static_cast<double>(steps) : 0.0, most);
}

int main() {
  // Skee Ball: the power meter runs 3 s before SPACE, the drift marker 3 s, then Q.
  Measure("Skee Ball power meter", backlot::SkeeBall, {{3000, ' '}, {6000, 'q'}}, {30});
  Measure("Skee Ball drift marker", backlot::SkeeBall, {{100, ' '}, {5000, 'q'}}, {22});
  // Rapid Darts: the arrow sweeps 10 s under whatever the crowd calls.
  Measure("Rapid Darts arrow", backlot::RapidDarts, {{10000, 'q'}},
          {60, 38, 120, 24, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55,
           57, 59, 61,  63, 65, 67, 69, 71, 73, 75, 77, 79, 81, 83, 85, 87, 89, 91, 93, 95});
  // Plinko: one chip from slot 4.
  Measure("Plinko chip", backlot::PlinkoDrop, {{0, '4'}, {5000, 'q'}}, {150});
  // Goldfish: the ARC meter runs 3 s before SPACE, then the POWER meter 3 s, then Q.
  Measure("Goldfish ARC and POWER", backlot::GoldfishToss, {{3000, ' '}, {6000, 'q'}}, {26});
  // Mirror Maze (face 1 on the bench's date): a bump into the wall, then the shortest walk out.
  MeasureSteps("Mirror Maze step", backlot::MirrorMaze, "dwddddddssaaawddssssdddd");
  return 0;
}
