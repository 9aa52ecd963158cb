#pragma once
// A Season One session on the test bench (tests/support/door_bench): the caller's session and
// the door directory's Season One files.
#include <gtest/gtest.h>

#include <vector>

#include "midway/files/hero_file.h"
#include "midway/files/player_file.h"
#include "midway/files/player_record.h"
#include "midway/shell/session.h"
#include "tests/support/door_bench.h"

namespace midway {

using testsupport::RecordingClock;
using testsupport::RecordingTerminal;
using testsupport::SeedWhere;
using testsupport::TWait;

class MidwayBench : public testsupport::DoorBench {
 public:
  explicit MidwayBench(uint64_t seed) : DoorBench(seed) {}

  // The door directory's player and hero files.
  std::vector<TMidwayPlayer> StoredPlayers();
  TMidwayPlayer StoredPlayer(int slot = 0);
  std::vector<TMidwayHero> StoredHeroes();
  void WriteRecords(const std::vector<TMidwayPlayer>& players);
  void WriteHeroes(const std::vector<TMidwayHero>& heroes);

  TSession session{kit, random, dir.path()};
};

// The caller Pat, on file, at the other end of a socket.
class MidwayTest : public ::testing::Test, public MidwayBench {
 protected:
  static constexpr uint64_t kSeed = 7;
  MidwayTest();
};

// A booth game on its own: music on, and no record on file, so nothing is saved.
class BoothBench : public MidwayBench {
 public:
  explicit BoothBench(uint64_t seed) : MidwayBench(seed) {
    AttachCaller();
    session.MusicOn = true;
  }
};

}  // namespace midway
