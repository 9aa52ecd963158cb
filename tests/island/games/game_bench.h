#pragma once
// An island booth game on the test bench: virtual time, a seeded generator, a fresh door
// directory, and a caller who reacts to the screen: keys can be scripted to arrive the first
// time the screen, as the caller sees it at a key read, shows something. Every pause is
// recorded with the output written before it, so a test can look at the screen at any pause
// and count the bytes of each animation frame.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "doorkit/kit.h"
#include "island/session.h"
#include "tests/common/file_test_support.h"
#include "tests/support/recording_terminal.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace island {

using testsupport::VirtualScreen;
using ScreenTest = std::function<bool(const VirtualScreen&)>;

class ReactiveTerminal : public testsupport::RecordingTerminal {
 public:
  explicit ReactiveTerminal(testsupport::VirtualClock& clock) : RecordingTerminal(clock) {}
  // The keys arrive at the first key read whose screen passes the test (in order: a test is
  // looked at only once the ones before it have fired). When asked: only at a read that waits
  // for a key, so that a DrainKeys before a prompt does not swallow them; otherwise at polls
  // too, as animation frames look for a waiting key.
  void When(ScreenTest test, std::string reply, bool whenAsked = false) {
    reactions_.push_back({std::move(test), std::move(reply), whenAsked, 0});
  }
  // The keys arrive delayMs after the screen first passes the test: a key typed while that
  // frame is on the screen, partway through its pause.
  void WhenAfter(ScreenTest test, int64_t delayMs, std::string reply) {
    reactions_.push_back({std::move(test), std::move(reply), false, delayMs});
  }
  std::size_t ReactionsLeft() const { return reactions_.size(); }
  void ForgetReactions() { reactions_.clear(); }
  doorkit::ReadResult Read(int64_t timeoutMs) override;
  // The pauses alone, in order.
  std::vector<testsupport::TWait> Pauses() const;
  // The timed waits a caller sees, in order: each pause, and each frame an animation waits for
  // keys (the key waits in a row with nothing drawn between them, as one wait of the time they
  // took together).
  std::vector<testsupport::TWait> Frames() const;

 private:
  struct TReaction {
    ScreenTest test;
    std::string reply;
    bool whenAsked;
    int64_t delayMs;
  };
  VirtualScreen seen_;
  std::size_t fed_ = 0;
  std::optional<std::size_t> firedAt_;
  std::deque<TReaction> reactions_;
};

class GameBench : public ::testing::Test {
 protected:
  GameBench();

  // Reseeds the session's generator (before the game starts).
  void Seed(uint64_t seed) { random.Seed(seed); }
  void When(ScreenTest test, std::string keys) { terminal.When(std::move(test), std::move(keys)); }
  void WhenAsked(ScreenTest test, std::string keys) {
    terminal.When(std::move(test), std::move(keys), true);
  }
  void WhenAfter(ScreenTest test, int64_t delayMs, std::string keys) {
    terminal.WhenAfter(std::move(test), delayMs, std::move(keys));
  }
  void Press(std::string_view keys) { terminal.Key(keys); }

  // Everything drawn so far, flushed first as the caller would see it at the next wait.
  VirtualScreen Screen() {
    kit.Flush();
    return testsupport::ScreenOf(terminal);
  }
  VirtualScreen ScreenAfter(std::size_t outputSize) const;
  // The screen when the game began its nth pause or animation frame of ms milliseconds (0 =
  // the first); see ReactiveTerminal::Frames.
  VirtualScreen ScreenAtPause(int64_t ms, std::size_t nth = 0) const;
  std::size_t PauseCount(int64_t ms) const;
  // The bytes sent in each frame of an animation paced by pauses or frames of ms: from the end
  // of one such wait to the start of the next one in a row (a different wait between breaks
  // the run).
  std::vector<std::size_t> FrameBytes(int64_t ms) const;
  // The most any of those frames sent (0 when there were none).
  std::size_t MaxFrameBytes(int64_t ms) const;
  // How often a text was sent (bytes on the wire).
  // How often the text came onto the caller's screen.
  int Sent(std::string_view text) const;
  // Bytes 7, 9 and 14 sent outside the music sequences: a terminal would beep, jump or switch
  // character set instead of drawing them.
  int StrayControls() const;

  testfiles::TempDir dir;
  testsupport::RecordingClock clock;
  ReactiveTerminal terminal{clock};
  testsupport::ScriptedFactory factory{terminal};
  doorkit::Kit kit{clock, factory};
  common::Random random{1};
  TSession session{kit, random, dir.path()};
};

// Screen tests for When.
ScreenTest Showing(std::string_view text);
ScreenTest CellIs(int column, int row, int cp437, int colour = -1);
ScreenTest AnyScreen();
ScreenTest Both(ScreenTest a, ScreenTest b);
// The power meter on a row stands at a level (a multiple of 4): level div 4 blocks from
// column 11, then dots.
ScreenTest MeterShows(int row, int level);
// The 26-cell marker bar of Bottle Fishing on a row has its marker at position 0..24.
ScreenTest MarkerAt(int row, int position);

}  // namespace island
