#pragma once
// A Season One session on a scripted terminal in virtual time, for playing a booth game
// through. Every wait (a pause, or a read that waits for a key) is logged with how much output
// stood before it, so a test can look at the screen as it was at any virtual time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "doorkit/kit.h"
#include "midway/session.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace midway::booth_test {

struct TWait {
  bool Pause;              // a KitDelay; otherwise a read waiting for a key
  int64_t Ms;              // length asked for
  int64_t AtMs;            // virtual time it began
  std::size_t OutputSize;  // bytes written before it
};

using WaitLog = std::vector<TWait>;

// The kit's pauses are its only sleeps.
class LoggingClock : public testsupport::VirtualClock {
 public:
  explicit LoggingClock(WaitLog& log) : log_(log) {}
  void Watch(const std::string& output) { output_ = &output; }
  void SleepMs(int64_t ms) override {
    log_.push_back({true, ms, NowMs(), output_ ? output_->size() : 0});
    VirtualClock::SleepMs(ms);
  }

 private:
  WaitLog& log_;
  const std::string* output_ = nullptr;
};

class LoggingTerminal : public testsupport::ScriptedTerminal {
 public:
  LoggingTerminal(testsupport::VirtualClock& clock, WaitLog& log)
      : ScriptedTerminal(clock), clock_(clock), log_(log) {}
  doorkit::ReadResult Read(int64_t timeoutMs) override {
    if (timeoutMs > 0) log_.push_back({false, timeoutMs, clock_.NowMs(), Output().size()});
    return ScriptedTerminal::Read(timeoutMs);
  }

 private:
  testsupport::VirtualClock& clock_;
  WaitLog& log_;
};

class BoothTestSession {
 public:
  explicit BoothTestSession(uint64_t seed) : random_(seed), s(kit_, random_, ".") {
    clock_.Watch(terminal_.Output());
    terminal_.HangUpWhenDone(false);  // after the script the caller just sits there
    kit_.Attach(factory_.OpenSocket(5));
    s.MusicOn = true;
  }

  testsupport::ScriptedTerminal& Terminal() { return terminal_; }
  int64_t Now() { return clock_.NowMs(); }
  static constexpr int64_t Start() { return testsupport::VirtualClock::kStartMs; }

  testsupport::VirtualScreen Screen() const { return testsupport::ScreenOf(terminal_); }
  std::size_t OutputSize() const { return terminal_.Output().size(); }
  const WaitLog& Waits() const { return log_; }

  // The pauses of one length, in order.
  std::vector<TWait> PausesOf(int64_t ms) const {
    std::vector<TWait> found;
    for (const TWait& w : log_) {
      if (w.Pause && w.Ms == ms) found.push_back(w);
    }
    return found;
  }
  // The screen as it stood during a wait.
  testsupport::VirtualScreen ScreenDuring(const TWait& wait) const {
    return testsupport::VirtualScreen(
        std::string_view(terminal_.Output()).substr(0, wait.OutputSize));
  }
  // The screen as it stood at virtual time ms: what was written before the last wait begun by
  // then.
  testsupport::VirtualScreen ScreenAt(int64_t ms) const {
    std::size_t size = 0;
    for (const TWait& w : log_) {
      if (w.AtMs <= ms) size = w.OutputSize;
    }
    return testsupport::VirtualScreen(std::string_view(terminal_.Output()).substr(0, size));
  }
  // The tunes sent so far (their music strings).
  std::vector<std::string> Tunes() const { return Screen().Music(); }

 private:
  WaitLog log_;
  LoggingClock clock_{log_};
  LoggingTerminal terminal_{clock_, log_};
  testsupport::ScriptedFactory factory_{terminal_};
  doorkit::Kit kit_{clock_, factory_};
  common::Random random_;

 public:
  TSession s;
};

// The first seed whose draws satisfy want (given a generator seeded alike), so a test picks
// the game it needs without depending on the generator's exact numbers.
template <typename Want>
uint64_t SeedWhere(Want want) {
  for (uint64_t seed = 1;; ++seed) {
    common::Random probe(seed);
    if (want(probe)) return seed;
  }
}

}  // namespace midway::booth_test
