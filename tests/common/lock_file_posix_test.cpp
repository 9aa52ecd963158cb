#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/lock_file.h"
#include "common/lock_file_os.h"
#include "tests/common/file_test_support.h"
#include "tests/common/lock_holder.h"
#include "tests/support/virtual_clock.h"

namespace common {
namespace {

namespace fs = std::filesystem;

class LockFileTest : public ::testing::Test {
 protected:
  testfiles::TempDir dir;
  testsupport::VirtualClock clock{0};
  fs::path path = dir / "jamb.lck";

  // The owner line a process writes: "<pid> <start time> <host>".
  static std::string OwnerOf(int64_t pid) {
    return std::to_string(pid) + " " + std::to_string(lock_os::ProcessStart(pid)) + " " +
           lock_os::HostName() + "\n";
  }
  void MakeOld() {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  }
  // The message of the LockError a guard throws now.
  std::string Refusal() {
    try {
      LockGuard guard(path, clock);
    } catch (const LockError& e) {
      return e.what();
    }
    return "(the lock was had)";
  }
};

TEST_F(LockFileTest, AFreeLockIsTakenAtOnceNamesItsOwnerAndIsGoneAfterwards) {
  for (const std::string content : {"", "lock\n"}) {
    {
      LockGuard guard(path, clock, content);
      EXPECT_TRUE(guard.Held());
      EXPECT_EQ(testfiles::ReadFile(path), content + OwnerOf(getpid()));
    }
    EXPECT_EQ(clock.NowMs(), 0);
    EXPECT_FALSE(fs::exists(path));
  }
  EXPECT_TRUE(clock.WaitNotes().empty()) << "no wait, nothing for the sysop's log";
}

TEST_F(LockFileTest, AnErrorInsideTheAccessReleasesTheLock) {
  try {
    LockGuard guard(path, clock, "lock\n");
    throw std::runtime_error("disk trouble");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(fs::exists(path));
}

// Another process holds the lock for longer than the wait: the waiter gives up cleanly after
// fifty waits, and neither breaks nor deletes the live holder's lock.
TEST_F(LockFileTest, AHolderThatLivesPastTheWaitIsNeverBroken) {
  testlocks::Holder holder(path, "lock\n");
  ASSERT_TRUE(holder.Holding());
  const std::string held = testfiles::ReadFile(path);
  EXPECT_EQ(held, "lock\n" + OwnerOf(holder.Pid()));

  const std::string refusal = Refusal();
  EXPECT_NE(refusal.find("jamb.lck"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("process " + std::to_string(holder.Pid())), std::string::npos) << refusal;
  EXPECT_EQ(clock.NowMs(), kLockAttempts * kLockRetryMs);
  EXPECT_EQ(testfiles::ReadFile(path), held);
  // The wait's beginning, once, for the sysop's log (and for a test to wait for).
  EXPECT_EQ(clock.WaitNotes(),
            std::vector<std::string>{"waiting for the lock file jamb.lck, held by process " +
                                     std::to_string(holder.Pid()) + " on " + lock_os::HostName()});

  EXPECT_EQ(holder.Release(), 0);  // its own release found its own file
  EXPECT_FALSE(fs::exists(path));
  LockGuard next(path, clock);
  EXPECT_EQ(clock.NowMs(), kLockAttempts * kLockRetryMs);
}

// Processes that each add one to a number in a file, many times, under the lock: not one
// addition is lost, so no two of them ever held the lock at once.
TEST_F(LockFileTest, ManyProcessesNeverHoldTheLockAtOnce) {
  constexpr int kProcesses = 6, kAdditions = 25;
  const fs::path counter = dir / "counter";
  testfiles::WriteFile(counter, "0");
  std::vector<pid_t> children;
  {
    testlocks::Barrier barrier;
    for (int p = 0; p < kProcesses; ++p) {
      children.push_back(barrier.Spawn([&] {
        try {
          testlocks::PatientClock patient;
          for (int i = 0; i < kAdditions; ++i) {
            LockGuard guard(path, patient, "lock\n");
            const int value = std::stoi(testfiles::ReadFile(counter));
            testfiles::WriteFile(counter, std::to_string(value + 1));
          }
          return 0;
        } catch (...) {
          return 2;
        }
      }));
    }
  }
  for (pid_t child : children) EXPECT_EQ(testlocks::Reap(child), 0);
  EXPECT_EQ(testfiles::ReadFile(counter), std::to_string(kProcesses * kAdditions));
  EXPECT_FALSE(fs::exists(path));
}

// A node killed during a file access leaves its lock behind: the next access takes it over
// without waiting out a living owner's time, and the one after that finds nothing stale.
TEST_F(LockFileTest, AHolderThatDiedCostsAtMostOneWaitAndItsLockIsThenGone) {
  testlocks::Holder holder(path);
  ASSERT_TRUE(holder.Holding());
  holder.Kill();
  ASSERT_TRUE(fs::exists(path));
  {
    LockGuard guard(path, clock);
    EXPECT_EQ(testfiles::ReadFile(path), OwnerOf(getpid()));
  }
  EXPECT_LE(clock.NowMs(), kLockAttempts * kLockRetryMs);
  const int64_t after = clock.NowMs();
  EXPECT_FALSE(fs::exists(path));
  LockGuard again(path, clock);
  EXPECT_EQ(clock.NowMs(), after);
}

// A lock that names no owner this machine can check (an older program's empty file, a node
// killed between creating and writing it, a node on another machine) is judged by its age.
struct OwnerlessCase {
  const char* what;
  std::string text;
  bool old;
  int64_t costMs;
};

class OwnerlessLock : public LockFileTest, public ::testing::WithParamInterface<OwnerlessCase> {};

TEST_P(OwnerlessLock, IsTakenOverOnceItIsAFewSecondsOld) {
  const OwnerlessCase& c = GetParam();
  testfiles::WriteFile(path, c.text);
  if (c.old) MakeOld();
  {
    LockGuard guard(path, clock);
    EXPECT_EQ(testfiles::ReadFile(path), OwnerOf(getpid()));
  }
  EXPECT_EQ(clock.NowMs(), c.costMs);
  EXPECT_FALSE(fs::exists(path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnerlessLock,
    ::testing::Values(
        OwnerlessCase{"an empty file sits out its seconds", "", false, 4500},
        OwnerlessCase{"an old empty file goes at once", "", true, 0},
        OwnerlessCase{"another machine's young lock waits", "4242 17 elsewhere\n", false, 4500},
        OwnerlessCase{"another machine's old lock goes", "lock\n4242 17 elsewhere\n", true, 0},
        OwnerlessCase{"an unreadable owner line", "lock\nnot an owner\n", false, 4500}),
    [](const auto& named) {
      std::string name;
      for (const char* p = named.param.what; *p != '\0'; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      }
      return name;
    });

TEST_F(LockFileTest, AVanishedProcessNamedOnThisMachineIsStaleAtOnce) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_EQ(testlocks::Reap(child), 0);
  testfiles::WriteFile(path, "lock\n" + std::to_string(child) + " 1 " + lock_os::HostName() + "\n");
  LockGuard guard(path, clock);
  EXPECT_EQ(clock.NowMs(), 0);
}

// Only the process that created the lock deletes it: one whose file was taken away (a sysop
// deleting it by hand) leaves the next holder's lock alone when it releases.
TEST_F(LockFileTest, ReleaseDeletesOnlyTheLockThisProcessCreated) {
  auto first = std::make_unique<LockGuard>(path, clock);
  fs::remove(path);
  testlocks::Holder second(path);
  ASSERT_TRUE(second.Holding());
  first.reset();
  EXPECT_EQ(testfiles::ReadFile(path), OwnerOf(second.Pid()));
  EXPECT_EQ(second.Release(), 0);
  EXPECT_FALSE(fs::exists(path));
}

// A lock that cannot be created for any reason but "it exists" fails at once, names the file,
// and nothing waits.
struct UncreatableCase {
  const char* what;
  std::function<fs::path(const testfiles::TempDir&)> setUp;
};

class UncreatableLock : public ::testing::TestWithParam<UncreatableCase> {};

TEST_P(UncreatableLock, FailsAtOnceWithTheReason) {
  if (std::string(GetParam().what) == "ReadOnlyDoorDirectory" && geteuid() == 0) {
    GTEST_SKIP() << "root writes into a read-only directory";
  }
  testfiles::TempDir dir;
  testsupport::VirtualClock clock{0};
  const fs::path path = GetParam().setUp(dir);
  try {
    LockGuard guard(path, clock);
    ADD_FAILURE() << "the lock was had";
  } catch (const LockError& e) {
    EXPECT_NE(std::string(e.what()).find("cannot"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("jamb.lck"), std::string::npos) << e.what();
  }
  EXPECT_EQ(clock.NowMs(), 0);
  fs::permissions(dir.path(), fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UncreatableLock,
    ::testing::Values(UncreatableCase{"DirectoryOfThatName",
                                      [](const testfiles::TempDir& d) {
                                        fs::create_directory(d / "jamb.lck");
                                        return d / "jamb.lck";
                                      }},
                      UncreatableCase{"FifoOfThatName",
                                      [](const testfiles::TempDir& d) {
                                        mkfifo((d / "jamb.lck").c_str(), 0644);
                                        return d / "jamb.lck";
                                      }},
                      UncreatableCase{"SymlinkToAFifo",
                                      [](const testfiles::TempDir& d) {
                                        mkfifo((d / "pipe").c_str(), 0644);
                                        fs::create_symlink(d / "pipe", d / "jamb.lck");
                                        return d / "jamb.lck";
                                      }},
                      UncreatableCase{"DoorDirectoryIsAFile",
                                      [](const testfiles::TempDir& d) {
                                        testfiles::WriteFile(d / "door", "");
                                        return d / "door" / "jamb.lck";
                                      }},
                      UncreatableCase{
                          "DoorDirectoryMissing",
                          [](const testfiles::TempDir& d) { return d / "gone" / "jamb.lck"; }},
                      UncreatableCase{"ReadOnlyDoorDirectory",
                                      [](const testfiles::TempDir& d) {
                                        fs::permissions(d.path(), fs::perms::owner_read |
                                                                      fs::perms::owner_exec);
                                        return d / "jamb.lck";
                                      }}),
    [](const auto& named) { return std::string(named.param.what); });

}  // namespace
}  // namespace common
