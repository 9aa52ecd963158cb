// Several processes writing jmb3play.dat, jmb3hero.dat, jmb3lgcy.dat and legacy.txt at once,
// as the nodes of a BBS do: nothing torn or lost, no two callers on one record, no cache
// taken twice.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "common/random.h"
#include "common/season_file.h"
#include "island/files/hero_file.h"
#include "island/files/player_codec.h"
#include "island/files/player_file.h"
#include "island/legacy/legacy_store.h"
#include "tests/common/file_test_support.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"

namespace island {
namespace {

// Real waits as long as the game's: 50 of them outlast any one access even on a loaded
// machine, so a node never runs out of tries (it would fail its access, not go ahead).
class RealWaitClock : public testsupport::VirtualClock {
 public:
  void SleepMs(int64_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

constexpr int kNodes = 4;
constexpr int kRounds = 12;

// One node: callers shared with every node and its own, each visit saved; a hero row, a
// carving and a cache left each round, and a cache looked for. Writes how many caches it took.
int Node(const std::filesystem::path& dir, int node) {
  try {
    RealWaitClock clock;
    clock.SetLocalNow({2026, 9, 4, 10, 0, 0});
    testsupport::ScriptedTerminal terminal(clock);
    testsupport::ScriptedFactory factory(terminal);
    doorkit::Kit kit(clock, factory);
    common::Random random(static_cast<uint64_t>(node));
    TSession s(kit, random, dir);
    int taken = 0;
    for (int round = 0; round < kRounds; ++round) {
      const std::string name = round % 2 == 0
                                   ? "shared" + std::to_string(round)
                                   : "node" + std::to_string(node) + "-" + std::to_string(round);
      LoadOrCreatePlayer(s, name);
      s.player.Plays[0] += 1;
      SavePlayer(s);
      AddHero(s, name, 1, 3, 0, 50);
      WriteLegacy(s, kCarvedRail, 0,
                  "node " + std::to_string(node) + " round " + std::to_string(round));
      WriteLegacy(s, kLeftCache, 0, "");
      std::string giver;
      if (TakeCache(s, giver)) ++taken;
    }
    std::ofstream(dir / ("taken" + std::to_string(node))) << taken;
    return 0;
  } catch (...) {
    return 2;
  }
}

TEST(IslandFilesConcurrency, NodesNeverTearShareOrLoseARecordOrTakeACacheTwice) {
  testfiles::TempDir dir;
  pid_t children[kNodes];
  for (int node = 0; node < kNodes; ++node) {
    children[node] = fork();
    ASSERT_GE(children[node], 0);
    if (children[node] == 0) _exit(Node(dir.path(), node));
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }

  const std::string players = testfiles::ReadFile(dir / "jmb3play.dat");
  ASSERT_EQ(players.size() % 324, 0u);
  std::set<std::string> names;
  for (size_t at = 0; at < players.size(); at += 324) {
    const TIslandPlayer p =
        DecodePlayer(std::span(reinterpret_cast<const uint8_t*>(players.data()) + at, 324));
    EXPECT_TRUE(names.insert(p.Name).second) << "two records for " << p.Name;
    // A node's own caller keeps its play. A caller on several nodes at once keeps the whole
    // record of the node that saved last, so the other nodes' plays may be overwritten.
    if (p.Name.rfind("node", 0) == 0) {
      EXPECT_EQ(p.Plays[0], 1) << p.Name;
    } else {
      EXPECT_GE(p.Plays[0], 1) << p.Name;
      EXPECT_LE(p.Plays[0], kNodes) << p.Name;
    }
  }
  const size_t sharedNames = (kRounds + 1) / 2;
  EXPECT_EQ(names.size(), sharedNames + kNodes * (kRounds / 2));

  EXPECT_EQ(testfiles::ReadFile(dir / "jmb3hero.dat").size(), 60u * kNodes * kRounds);

  const std::string legacy = testfiles::ReadFile(dir / "jmb3lgcy.dat");
  ASSERT_EQ(legacy.size(), 96u * 2 * kNodes * kRounds);
  int takenRecords = 0;
  for (size_t at = 0; at < legacy.size(); at += 96) {
    const TLegacyEntry e =
        DecodeLegacy(std::span(reinterpret_cast<const uint8_t*>(legacy.data()) + at, 96));
    if (e.Kind == kLeftCache && e.Taken != 0) {
      ++takenRecords;
      EXPECT_NE(e.TakenBy, e.Name);
    }
  }
  int takenByNodes = 0;
  for (int node = 0; node < kNodes; ++node) {
    takenByNodes += std::stoi(testfiles::ReadFile(dir / ("taken" + std::to_string(node))));
  }
  EXPECT_EQ(takenRecords, takenByNodes);
  EXPECT_GT(takenRecords, 0);

  const TLegacyIndex index = ReadLegacyText(dir / "legacy.txt");
  EXPECT_EQ(index.Count(kCarvedRail), kNodes * kRounds);
  std::ifstream lines(dir / "legacy.txt");
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_TRUE(ParseLegacyLine(line)) << line;
  }
  EXPECT_EQ(count, kNodes * kRounds);
  EXPECT_FALSE(std::filesystem::exists(dir / "jamb3.lck"));
}

// A player file cut inside a record: whole records are read, the next is added after them.
TEST(IslandFilesConcurrency, ATornPlayerFileKeepsItsWholeRecords) {
  testfiles::TempDir dir;
  testsupport::VirtualClock clock;
  clock.SetLocalNow({2026, 9, 4, 10, 0, 0});
  testsupport::ScriptedTerminal terminal(clock);
  testsupport::ScriptedFactory factory(terminal);
  doorkit::Kit kit(clock, factory);
  common::Random random;
  TSession s(kit, random, dir.path());
  LoadOrCreatePlayer(s, "Ann");
  std::string bytes = testfiles::ReadFile(dir / "jmb3play.dat");
  bytes += std::string(100, 'x');
  testfiles::WriteFile(dir / "jmb3play.dat", bytes);
  LoadOrCreatePlayer(s, "Ann");
  EXPECT_EQ(s.PlayerSlot, 0);
  LoadOrCreatePlayer(s, "Pat");
  EXPECT_EQ(s.PlayerSlot, 1);
  const std::string after = testfiles::ReadFile(dir / "jmb3play.dat");
  EXPECT_EQ(after.size(), 648u);
  EXPECT_EQ(after.substr(0, 324), bytes.substr(0, 324));

  // The hero and legacy files alike: the next row or mark goes at the next whole boundary.
  AddHero(s, "Ann", 1, 0, 0, 10);
  testfiles::WriteFile(dir / "jmb3hero.dat", testfiles::ReadFile(dir / "jmb3hero.dat") + "torn");
  AddHero(s, "Pat", 2, 0, 0, 20);
  EXPECT_EQ(testfiles::ReadFile(dir / "jmb3hero.dat").size(), 120u);
  EXPECT_EQ(LoadAllHeroes(s, 199).at(1).Name, "Pat");
  WriteLegacy(s, kLeftCache, 0, "");
  testfiles::WriteFile(dir / "jmb3lgcy.dat", testfiles::ReadFile(dir / "jmb3lgcy.dat") + "torn");
  WriteLegacy(s, kLeftCache, 0, "");
  EXPECT_EQ(testfiles::ReadFile(dir / "jmb3lgcy.dat").size(), 192u);
}

}  // namespace
}  // namespace island
