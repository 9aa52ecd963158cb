// Processes working on one jambplay.dat at the same moment.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <thread>

#include "common/name_match.h"
#include "midway/files/player_file.h"
#include "tests/common/file_test_support.h"
#include "tests/common/lock_holder.h"
#include "tests/support/virtual_clock.h"

namespace midway {
namespace {

// Real waits as long as the game's, so 50 of them outlast any one access even on a loaded,
// sanitized build: a waiter never runs out of tries.
class RealWaitClock : public testsupport::VirtualClock {
 public:
  void SleepMs(int64_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

constexpr int kSharedNames = 40;
constexpr int kOwnNames = 20;

// Every name is looked up (and, if absent, appended) under the lock, then written back.
int Visit(const std::filesystem::path& dir, const std::string& own) {
  try {
    RealWaitClock clock;
    for (int i = 0; i < kSharedNames + kOwnNames; ++i) {
      const std::string name =
          i < kSharedNames ? "shared" + std::to_string(i) : own + std::to_string(i);
      TMidwayPlayer player;
      const int32_t slot = FindOrAddPlayer(dir, clock, name, player);
      if (!common::NamesMatch(name, player.Name)) return 3;
      player.Plays[0] += 1;
      WritePlayer(dir, clock, slot, player);
    }
    return 0;
  } catch (...) {
    return 2;
  }
}

TEST(PlayerFileConcurrencyTest, TwoNodesNeverShareOrLoseARecord) {
  testfiles::TempDir dir;
  pid_t children[2];
  const char* owners[2] = {"left", "right"};
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) _exit(Visit(dir.path(), owners[c]));
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }

  testsupport::VirtualClock clock;
  std::vector<TMidwayPlayer> all;
  ASSERT_EQ(ReadAllPlayers(dir.path(), clock, all), kSharedNames + 2 * kOwnNames);
  std::map<std::string, int> seen;
  for (const TMidwayPlayer& p : all) seen[p.Name] += 1;
  EXPECT_EQ(seen.size(), all.size()) << "a name was appended twice";
  EXPECT_FALSE(std::filesystem::exists(LockPath(dir.path())));
}

// A lock left behind by a node that died, then sixteen new callers arriving at one moment:
// the stale lock is removed once, each caller gets a record of their own, none is lost.
enum class Leftover { KilledHolder, OldEmptyFile, FreshEmptyFile };

class StaleLockRush : public ::testing::TestWithParam<Leftover> {};

constexpr int kCallers = 16;

int NewCaller(const std::filesystem::path& dir, int caller) {
  try {
    testlocks::PatientClock clock;
    const std::string name = "caller" + std::to_string(caller);
    TMidwayPlayer player;
    const int32_t slot = FindOrAddPlayer(dir, clock, name, player);
    if (!common::NamesMatch(name, player.Name)) return 3;
    player.Plays[0] = caller + 1;
    WritePlayer(dir, clock, slot, player);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "caller %d: %s\n", caller, e.what());
    return 2;
  }
}

TEST_P(StaleLockRush, SixteenNewCallersKeepEveryRecord) {
  testfiles::TempDir dir;
  const std::filesystem::path lock = LockPath(dir.path());
  switch (GetParam()) {
    case Leftover::KilledHolder: {
      testlocks::Holder holder(lock);
      ASSERT_TRUE(holder.Holding());
      holder.Kill();
      break;
    }
    case Leftover::OldEmptyFile:
      testfiles::WriteFile(lock, "");
      std::filesystem::last_write_time(
          lock, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10));
      break;
    case Leftover::FreshEmptyFile:
      testfiles::WriteFile(lock, "");
      break;
  }
  ASSERT_TRUE(std::filesystem::exists(lock));

  std::vector<pid_t> callers;
  {
    testlocks::Barrier barrier;
    for (int c = 0; c < kCallers; ++c) {
      callers.push_back(barrier.Spawn([&dir, c] { return NewCaller(dir.path(), c); }));
      ASSERT_GT(callers.back(), 0);
    }
  }  // all start now
  for (pid_t caller : callers) EXPECT_EQ(testlocks::Reap(caller), 0);

  testsupport::VirtualClock clock;
  std::vector<TMidwayPlayer> all;
  ASSERT_EQ(ReadAllPlayers(dir.path(), clock, all), kCallers);
  EXPECT_EQ(std::filesystem::file_size(PlayerFilePath(dir.path())), kCallers * kPlayerRecordSize);
  std::set<std::string> names;
  for (const TMidwayPlayer& p : all) {
    names.insert(p.Name);
    EXPECT_EQ("caller" + std::to_string(p.Plays[0] - 1), p.Name) << "a record was overwritten";
  }
  EXPECT_EQ(names.size(), size_t{kCallers});
  EXPECT_FALSE(std::filesystem::exists(lock));
}

INSTANTIATE_TEST_SUITE_P(Leftovers, StaleLockRush,
                         ::testing::Values(Leftover::KilledHolder, Leftover::OldEmptyFile,
                                           Leftover::FreshEmptyFile));

}  // namespace
}  // namespace midway
