// Bytes sent for one ordinary step on the island's walking screen: the old cell put back,
// the caller's face on the new one, the cursor parked. Goal: under 40 bytes a step.
#include <cstdio>
#include <memory>
#include <string>

#include "bench/bench_kit.h"
#include "common/random.h"
#include "doorkit/kit.h"
#include "island/map/walk.h"
#include "island/map/walk_screen.h"
#include "island/session.h"

int main() {
  benchkit::FixedClock clock;
  benchkit::NoConnections factory;
  doorkit::Kit kit(clock, factory);
  auto recorder = std::make_unique<benchkit::Recorder>(false);
  benchkit::Recorder* rec = recorder.get();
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
  const size_t screen = rec->Bytes().size();

  constexpr int kSweeps = 20;
  int steps = 0;
  size_t largest = 0;
  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    const uint8_t key = sweep % 2 == 0 ? 'D' : 'A';
    for (int i = 0; i < 34; ++i) {
      const size_t before = rec->Bytes().size();
      island::HandleWalkKey(s, key);
      island::DrawPlayer(s);
      kit.Flush();
      largest = std::max(largest, rec->Bytes().size() - before);
      ++steps;
    }
  }
  const size_t stepBytes = rec->Bytes().size() - screen;
  std::printf(
      "walking screen: %zu bytes; %d ordinary steps: %zu bytes, %.1f bytes a step "
      "(largest %zu; goal under 40)\n",
      screen, steps, stepBytes, static_cast<double>(stepBytes) / steps, largest);
  return 0;
}
