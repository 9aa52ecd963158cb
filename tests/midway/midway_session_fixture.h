#pragma once
// A Season One session on a scripted terminal, with the caller's record in a temporary door
// directory, and the screen as the caller saw it each time a key was read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "doorkit/kit.h"
#include "midway/player_file.h"
#include "midway/session.h"
#include "tests/common/file_test_support.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace midway::menutest {

// Forwards to the scripted terminal and notes how much had been written when each key byte
// was read and at each flush (the kit flushes before every pause and key wait), so a test can
// look at every screen the caller saw.
class WatchingConnection : public doorkit::Connection {
 public:
  WatchingConnection(testsupport::ScriptedTerminal& terminal, std::vector<size_t>& keyMarks,
                     std::vector<size_t>& flushMarks)
      : terminal_(terminal), keyMarks_(keyMarks), flushMarks_(flushMarks) {}
  void Write(std::string_view bytes) override { terminal_.Write(bytes); }
  void Flush() override {
    terminal_.Flush();
    const size_t size = terminal_.Output().size();
    if (flushMarks_.empty() || flushMarks_.back() != size) flushMarks_.push_back(size);
  }
  doorkit::ReadResult Read(int64_t timeoutMs) override {
    const doorkit::ReadResult r = terminal_.Read(timeoutMs);
    if (r.status == doorkit::ReadStatus::Byte) keyMarks_.push_back(terminal_.Output().size());
    return r;
  }
  bool Remote() const override { return terminal_.Remote(); }

 private:
  testsupport::ScriptedTerminal& terminal_;
  std::vector<size_t>& keyMarks_;
  std::vector<size_t>& flushMarks_;
};

class MidwaySessionTest : public ::testing::Test {
 protected:
  // Keys further apart than any pause of the midway, so each is read by its own key wait.
  static constexpr int64_t kKeyGapMs = 10'000;

  MidwaySessionTest() {
    // Tests call the midway's routines one after another: an empty script is a caller who
    // has not pressed anything yet, not one who hung up.
    terminal.HangUpWhenDone(false);
    kit.Attach(std::make_unique<WatchingConnection>(terminal, keyMarks, flushMarks));
    LoadPlayer(session, "Pat");
  }

  // Each key (an escape sequence counts as one) is due a while after the one before.
  void Press(std::string_view keys) {
    for (char c : keys) terminal.KeyAfter(kKeyGapMs, std::string(1, c));
  }
  void PressSequence(std::string_view bytes) { terminal.KeyAfter(kKeyGapMs, bytes); }

  void Save() { SavePlayer(session); }
  TMidwayPlayer OnDisk() {
    std::vector<TMidwayPlayer> all;
    ReadAllPlayers(dir.path(), clock, all);
    return all.at(0);
  }

  // Everything drawn so far.
  testsupport::VirtualScreen Screen() const { return testsupport::ScreenOf(terminal); }
  // The screen as it stood when the i-th key byte (from 0) was read.
  testsupport::VirtualScreen ScreenAtKey(size_t i) const {
    return testsupport::VirtualScreen(
        std::string_view(terminal.Output()).substr(0, keyMarks.at(i)));
  }
  size_t KeysRead() const { return keyMarks.size(); }
  // How many key waits had the text somewhere on the screen.
  int KeyWaitsShowing(std::string_view text) const {
    int count = 0;
    for (size_t i = 0; i < keyMarks.size(); ++i) count += ScreenAtKey(i).Contains(text) ? 1 : 0;
    return count;
  }
  // The first screen the caller saw with the text on it (all blank if there was none).
  testsupport::VirtualScreen FirstScreenShowing(std::string_view text) const {
    for (size_t mark : flushMarks) {
      testsupport::VirtualScreen screen(std::string_view(terminal.Output()).substr(0, mark));
      if (screen.Contains(text)) return screen;
    }
    return testsupport::VirtualScreen();
  }
  // The music sequences sent so far, in order.
  std::vector<std::string> Music() const { return Screen().Music(); }

  testfiles::TempDir dir;
  // Before the kit, which flushes once more as it goes.
  std::vector<size_t> keyMarks;
  std::vector<size_t> flushMarks;
  testsupport::VirtualClock clock;
  testsupport::ScriptedTerminal terminal{clock};
  testsupport::ScriptedFactory factory{terminal};
  doorkit::Kit kit{clock, factory};
  common::Random random{7};
  TSession session{kit, random, dir.path()};
};

}  // namespace midway::menutest
