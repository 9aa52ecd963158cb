#pragma once
// A scripted terminal and a virtual clock that note every pause, key wait, key and flush, so a
// test can look at the screen as the caller saw it at any of them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"

namespace testsupport {

struct TWait {
  bool Pause;              // a KitDelay; otherwise a read waiting for a key
  int64_t Ms;              // length asked for
  int64_t AtMs;            // virtual time it began
  std::size_t OutputSize;  // bytes written before it
  int64_t EndMs;           // virtual time it ended (a key wait may end early, on a key)
};

// Notes how much had been written at each key wait, each key byte and each flush (the kit
// flushes before every pause and key wait).
class RecordingTerminal : public ScriptedTerminal {
 public:
  explicit RecordingTerminal(VirtualClock& clock) : ScriptedTerminal(clock), clock_(clock) {}
  doorkit::ReadResult Read(int64_t timeoutMs) override;
  void Flush() override;
  void NotePause(int64_t ms) {
    waits.push_back({true, ms, clock_.NowMs(), Output().size(), clock_.NowMs() + ms});
  }

  std::vector<TWait> waits;          // pauses and key waits, in order
  std::vector<std::size_t> keys;     // output size when each key byte arrived
  std::vector<std::size_t> flushes;  // output size at each flush that had something new

 private:
  VirtualClock& clock_;
};

// The kit's pauses are its only sleeps.
class RecordingClock : public VirtualClock {
 public:
  void SleepMs(int64_t ms) override {
    if (terminal != nullptr) terminal->NotePause(ms);
    VirtualClock::SleepMs(ms);
  }
  RecordingTerminal* terminal = nullptr;
};

}  // namespace testsupport
