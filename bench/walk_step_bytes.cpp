// Bytes sent for one ordinary step on the island's walking screen: the old cell put back,
// the caller's face on the new one, the cursor parked. Goal: under 40 bytes a step.
#include <cstdio>
#include <memory>
#include <string>

#include "common/random.h"
#include "doorkit/kit.h"
#include "island/map/walk.h"
#include "island/map/walk_screen.h"
#include "island/session.h"

namespace {

class FixedClock final : public doorkit::Clock {
 public:
  int64_t NowMs() override { return now_; }
  void SleepMs(int64_t ms) override { now_ += ms; }
  doorkit::LocalDateTime LocalNow() override { return {2026, 9, 4, 20, 0, 0}; }

 private:
  int64_t now_ = 0;
};

class Recorder final : public doorkit::Connection {
 public:
  void Write(std::string_view bytes) override { bytes_ += bytes; }
  void Flush() override {}
  doorkit::ReadResult Read(int64_t) override { return {doorkit::ReadStatus::Timeout, 0}; }
  bool Remote() const override { return true; }
  std::string bytes_;
};

class NoFactory final : public doorkit::ConnectionFactory {
 public:
  std::unique_ptr<doorkit::Connection> OpenSocket(int64_t) override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenStdio() override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenConsole() override { return nullptr; }
  void Console(std::string_view) override {}
};

}  // namespace

int main() {
  FixedClock clock;
  NoFactory factory;
  doorkit::Kit kit(clock, factory);
  auto recorder = std::make_unique<Recorder>();
  Recorder* rec = recorder.get();
  kit.Attach(std::move(recorder));
  common::Random random(1);
  island::TSession s(kit, random, ".");  // PlayerSlot -1: nothing is written to disk
  s.player.Act = 1;
  s.player.RegionX = 1;
  s.player.RegionY = 1;  // THE STRAND, row 7 is open from edge to edge
  s.player.PosX = 2;
  s.player.PosY = 7;
  s.player.Visited = 0xFFF;
  s.player.TodayFlags = 0xFFF;  // no live glint to stop on

  island::DrawWalkScreen(s);
  island::DrawPlayer(s);
  kit.Flush();
  const size_t screen = rec->bytes_.size();

  constexpr int kSweeps = 20;
  int steps = 0;
  size_t largest = 0;
  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    const uint8_t key = sweep % 2 == 0 ? 'D' : 'A';
    for (int i = 0; i < 34; ++i) {
      const size_t before = rec->bytes_.size();
      island::HandleWalkKey(s, key);
      island::DrawPlayer(s);
      kit.Flush();
      largest = std::max(largest, rec->bytes_.size() - before);
      ++steps;
    }
  }
  const size_t stepBytes = rec->bytes_.size() - screen;
  std::printf(
      "walking screen: %zu bytes; %d ordinary steps: %zu bytes, %.1f bytes a step "
      "(largest %zu; goal under 40)\n",
      screen, steps, stepBytes, static_cast<double>(stepBytes) / steps, largest);
  return 0;
}
