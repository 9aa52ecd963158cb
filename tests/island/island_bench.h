#pragma once
// A Season Three session on the test bench: a caller on a socket with scripted keys in virtual
// time, a seeded generator, a fresh door directory and the island date 4 September 2026 (low
// tide), with the screen as the caller saw it at any key.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "doorkit/kit.h"
#include "island/files/player_record.h"
#include "island/session.h"
#include "tests/common/file_test_support.h"
#include "tests/support/recording_terminal.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_screen.h"

namespace island {

class IslandBench {
 public:
  static constexpr int64_t kKeyGapMs = 10'000;
  static constexpr doorkit::LocalDateTime kFourthOfSeptember{2026, 9, 4, 10, 0, 0};

  IslandBench();
  virtual ~IslandBench() = default;
  IslandBench(const IslandBench&) = delete;
  IslandBench& operator=(const IslandBench&) = delete;

  // A remote caller who, once the script has run out, just sits there.
  void AttachCaller();
  // Each key due a while after the one before.
  void Press(std::string_view keys);
  void SetDate(int year, int month, int day);

  // Everything drawn so far, flushed first as the caller would see it at the next wait.
  testsupport::VirtualScreen Screen() {
    kit.Flush();
    return testsupport::ScreenOf(terminal);
  }
  // The screen as the caller saw it when the nth key byte (0 = the first) arrived.
  testsupport::VirtualScreen ScreenAtKey(std::size_t nth) const;
  // The screen when the game began its nth pause of ms milliseconds.
  testsupport::VirtualScreen ScreenAtPause(int64_t ms, std::size_t nth = 0) const;
  std::vector<std::string> Music() { return Screen().Music(); }

  // The door directory's player file, record by record.
  std::vector<TIslandPlayer> StoredPlayers() const;
  void WritePlayers(const std::vector<TIslandPlayer>& players) const;

  testfiles::TempDir dir;
  testsupport::RecordingClock clock;
  testsupport::RecordingTerminal terminal{clock};
  testsupport::ScriptedFactory factory{terminal};
  doorkit::Kit kit{clock, factory};
  common::Random random{7};
  TSession session{kit, random, dir.path()};
};

class IslandTest : public ::testing::Test, public IslandBench {};

// A caller on file whose record is in memory and at slot 0: Pat, arrived today.
class CallerTest : public IslandTest {
 protected:
  CallerTest();
};

}  // namespace island
