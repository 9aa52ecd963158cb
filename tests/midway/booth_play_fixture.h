#pragma once
// A booth game played for real: a session on a scripted terminal in virtual time, the caller's
// record in a temporary door directory, and the screen as it stood at any pause of the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/random.h"
#include "doorkit/kit.h"
#include "midway/player_file.h"
#include "midway/session.h"
#include "tests/common/file_test_support.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace midway {

// Remembers how much had been written at every pause, so a test can see the screen there.
class PauseClock : public testsupport::VirtualClock {
 public:
  void SleepMs(int64_t ms) override {
    if (output) pauses.emplace_back(ms, output->size());
    testsupport::VirtualClock::SleepMs(ms);
  }
  const std::string* output = nullptr;
  std::vector<std::pair<int64_t, size_t>> pauses;  // (ms, output size when it began)
};

// Remembers how much had been written whenever a key byte was handed to the kit.
class KeyWatchTerminal : public testsupport::ScriptedTerminal {
 public:
  using ScriptedTerminal::ScriptedTerminal;
  doorkit::ReadResult Read(int64_t timeoutMs) override {
    const size_t written = Output().size();
    const doorkit::ReadResult r = ScriptedTerminal::Read(timeoutMs);
    if (r.status == doorkit::ReadStatus::Byte) keyReads.push_back(written);
    return r;
  }
  std::vector<size_t> keyReads;  // output size when each key byte arrived
};

class BoothPlay : public ::testing::Test {
 protected:
  static constexpr uint64_t kSeed = 7;

  BoothPlay() {
    clock.output = &terminal.Output();
    // The kit ends the visit as soon as the line drops, even with keys still queued; a caller
    // who stops typing instead runs into the idle limit, which ends a forgotten test too.
    terminal.HangUpWhenDone(false);
    kit.Attach(factory.OpenSocket(3));
    LoadPlayer(session, "Pat");
  }

  // The screen after everything the game wrote.
  testsupport::VirtualScreen Screen() const { return testsupport::ScreenOf(terminal); }
  // The screen when the game began its nth pause of ms milliseconds (0 = the first).
  testsupport::VirtualScreen ScreenAtPause(int64_t ms, int nth = 0) const {
    for (const auto& [pauseMs, size] : clock.pauses) {
      if (pauseMs == ms && nth-- == 0) {
        return testsupport::VirtualScreen(std::string_view(terminal.Output()).substr(0, size));
      }
    }
    ADD_FAILURE() << "no pause of " << ms << " ms";
    return testsupport::VirtualScreen();
  }
  // The screen as the caller saw it when the nth key byte (0 = the first) arrived.
  testsupport::VirtualScreen ScreenAtKey(size_t nth) const {
    if (nth >= terminal.keyReads.size()) {
      ADD_FAILURE() << "only " << terminal.keyReads.size() << " keys arrived";
      return testsupport::VirtualScreen();
    }
    return testsupport::VirtualScreen(
        std::string_view(terminal.Output()).substr(0, terminal.keyReads[nth]));
  }
  bool PausedFor(int64_t ms) const {
    for (const auto& pause : clock.pauses) {
      if (pause.first == ms) return true;
    }
    return false;
  }
  // How often a text was written (a message shown once, an egg screen never).
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  TMidwayPlayer OnDisk() {
    std::vector<TMidwayPlayer> all;
    ReadAllPlayers(session, all);
    return all.at(static_cast<size_t>(session.PlayerSlot));
  }

  PauseClock clock;
  KeyWatchTerminal terminal{clock};
  testsupport::ScriptedFactory factory{terminal};
  doorkit::Kit kit{clock, factory};
  testfiles::TempDir dir;
  common::Random random{kSeed};
  TSession session{kit, random, dir.path()};
};

}  // namespace midway
