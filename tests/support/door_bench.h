#pragma once
// A door session on the test bench: scripted keys in virtual time on a recording terminal, a
// seeded generator and a fresh door directory, so a test can look at the screen as the caller
// saw it at any pause, key wait, key or flush. Each season's fixture adds its session.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "doorkit/kit.h"
#include "tests/common/file_test_support.h"
#include "tests/support/recording_terminal.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace testsupport {

class DoorBench {
 public:
  // Keys further apart than any pause of the games, so each is read by its own key wait.
  static constexpr int64_t kKeyGapMs = 10'000;
  static constexpr int64_t Start() { return VirtualClock::kStartMs; }

  // Nothing attached yet: the kit's start-up, AttachCaller or the test attaches a connection.
  explicit DoorBench(uint64_t seed);
  virtual ~DoorBench() = default;
  DoorBench(const DoorBench&) = delete;
  DoorBench& operator=(const DoorBench&) = delete;

  // A caller on a socket who, once the script has run out, just sits there: the kit would end
  // the visit as soon as the line drops, even with keys still queued, and a forgotten test
  // runs into the idle limit instead.
  void AttachCaller();

  // Each key (an escape sequence counts as one) is due a while after the one before.
  void Press(std::string_view keys);
  void PressSequence(std::string_view bytes);

  // Everything drawn so far (flushed first, as the caller would see it at the next wait), and
  // the music sequences sent so far, in order.
  VirtualScreen Screen() {
    kit.Flush();
    return testsupport::ScreenOf(terminal);
  }
  std::vector<std::string> Music() { return Screen().Music(); }
  // The screen as the caller saw it when the nth key byte (0 = the first) arrived.
  VirtualScreen ScreenAtKey(std::size_t nth) const;
  std::size_t KeysRead() const { return terminal.keys.size(); }
  // How many key waits had the text somewhere on the screen.
  int KeyWaitsShowing(std::string_view text) const;
  // How often the text came onto the caller's screen: counted at each wait, when it shows and
  // did not at the wait before (the kit sends only what changed, so a text may never go out
  // whole).
  int TimesShown(std::string_view text) const;
  // The first screen the caller saw with the text on it (all blank if there was none).
  VirtualScreen FirstScreenShowing(std::string_view text) const;

  const std::vector<TWait>& Waits() const { return terminal.waits; }
  // All pauses, and the pauses of one length, in order.
  std::vector<TWait> Pauses() const;
  std::vector<TWait> PausesOf(int64_t ms) const;
  bool PausedFor(int64_t ms) const { return !PausesOf(ms).empty(); }
  // The screen as it stood during a wait.
  VirtualScreen ScreenDuring(const TWait& wait) const;
  // The screen when the game began its nth pause of ms milliseconds (0 = the first).
  VirtualScreen ScreenAtPause(int64_t ms, std::size_t nth = 0) const;
  // The screen at virtual time ms: what was written before the last wait begun by then.
  VirtualScreen ScreenAt(int64_t ms) const;
  // How often a text was written (a message shown once, an egg screen never).
  static int Count(std::string_view text, std::string_view what);

  testfiles::TempDir dir;
  RecordingClock clock;
  RecordingTerminal terminal{clock};
  ScriptedFactory factory{terminal};
  doorkit::Kit kit{clock, factory};
  common::Random random;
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

}  // namespace testsupport
