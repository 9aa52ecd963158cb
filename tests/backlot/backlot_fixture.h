#pragma once
// A Season Two session on the test bench (tests/support/door_bench): the caller's session and
// the door directory's files, Season One's included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backlot/files/player_file.h"
#include "backlot/shell/session.h"
#include "common/season_one_records.h"
#include "tests/support/door_bench.h"

namespace backlot {

using testsupport::SeedWhere;
using testsupport::TWait;
using testsupport::VirtualScreen;

class BacklotBench : public testsupport::DoorBench {
 public:
  explicit BacklotBench(uint64_t seed) : DoorBench(seed) {}

  std::vector<TBacklotPlayer> StoredPlayers();
  TBacklotPlayer StoredPlayer(int slot = 0) {
    return StoredPlayers().at(static_cast<size_t>(slot));
  }
  void WriteRecords(const std::vector<TBacklotPlayer>& players);
  void WriteMidwayRecords(const std::vector<common::TMidwayPlayer>& players);
  void WriteConfig(const std::string& text);
  // A DOOR32.SYS for the caller Pat on a socket (emulation 0: no ANSI), and its -D argument.
  std::string WriteDoor32(int emulation = 1, int commType = 2, const std::string& name = "Pat");
  // The frames of the moving games: each wait (key wait or pause) with nothing drawn since the
  // one before is the same frame; Ms is the frame's whole time.
  std::vector<TWait> FrameWaits() const;

  TSession session{kit, random, dir.path()};
};

// The caller Pat, on file (a first visit), at the other end of a socket, tunes on.
class BacklotTest : public ::testing::Test, public BacklotBench {
 protected:
  static constexpr uint64_t kSeed = 7;
  BacklotTest();
};

}  // namespace backlot
