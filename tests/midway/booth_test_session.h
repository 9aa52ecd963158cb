#pragma once
// A Season One session on a scripted terminal in virtual time, for playing a booth game
// through: the kit's pauses are logged with the screen as it stood, so a test can look at a
// message while it is shown.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "doorkit/kit.h"
#include "midway/session.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace midway::booth_test {

struct TPause {
  int64_t Ms;              // length asked for
  int64_t AtMs;            // virtual time it began
  std::size_t OutputSize;  // bytes written before it
};

// Virtual clock that notes every pause (the kit's KitDelay is its only sleeper).
class PauseLogClock : public testsupport::VirtualClock {
 public:
  void Watch(const testsupport::ScriptedTerminal& terminal) { terminal_ = &terminal; }
  void SleepMs(int64_t ms) override {
    pauses_.push_back({ms, NowMs(), terminal_ ? terminal_->Output().size() : 0});
    VirtualClock::SleepMs(ms);
  }
  const std::vector<TPause>& Pauses() const { return pauses_; }

 private:
  const testsupport::ScriptedTerminal* terminal_ = nullptr;
  std::vector<TPause> pauses_;
};

class BoothTestSession {
 public:
  explicit BoothTestSession(uint64_t seed) : random_(seed), s(kit_, random_, ".") {
    clock_.Watch(terminal_);
    terminal_.HangUpWhenDone(false);  // after the script the caller just sits there
    kit_.Attach(factory_.OpenSocket(5));
    s.MusicOn = true;
  }

  testsupport::ScriptedTerminal& Terminal() { return terminal_; }
  int64_t Now() { return clock_.NowMs(); }
  int64_t Start() const { return testsupport::VirtualClock::kStartMs; }

  testsupport::VirtualScreen Screen() const { return testsupport::ScreenOf(terminal_); }
  std::size_t OutputSize() const { return terminal_.Output().size(); }

  // The pauses of one length, in order.
  std::vector<TPause> PausesOf(int64_t ms) const {
    std::vector<TPause> found;
    for (const TPause& p : clock_.Pauses()) {
      if (p.Ms == ms) found.push_back(p);
    }
    return found;
  }
  // The screen as it stood during a pause.
  testsupport::VirtualScreen ScreenDuring(const TPause& pause) const {
    return testsupport::VirtualScreen(
        std::string_view(terminal_.Output()).substr(0, pause.OutputSize));
  }
  // The tunes sent so far (their music strings).
  std::vector<std::string> Tunes() const { return Screen().Music(); }

 private:
  PauseLogClock clock_;
  testsupport::ScriptedTerminal terminal_{clock_};
  testsupport::ScriptedFactory factory_{terminal_};
  doorkit::Kit kit_{clock_, factory_};
  common::Random random_;

 public:
  TSession s;
};

// A seed whose first draws satisfy want (given a generator seeded alike), so a test can pick
// the game it needs without depending on the generator's exact numbers.
template <typename Want>
uint64_t SeedWhere(Want want) {
  for (uint64_t seed = 1;; ++seed) {
    common::Random probe(seed);
    if (want(probe)) return seed;
  }
}

}  // namespace midway::booth_test
