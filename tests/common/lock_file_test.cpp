/*
 * Takes, contests and releases a lock file under a virtual clock, so waits show up as exact clock
 * readings. A free lock costs no time, while a lock file already there costs all fifty waits. The
 * file must be gone once the guard ends, even when an exception ends it.
 */
#include "common/lock_file.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/common/file_test_support.h"
#include "tests/support/virtual_clock.h"

namespace common {
namespace {

class LockFileTest : public ::testing::Test {
 protected:
  testfiles::TempDir dir;
  testsupport::VirtualClock clock{0};
  std::filesystem::path path = dir / "jamb.lck";
};

TEST_F(LockFileTest, FreeLockIsTakenAtOnceAndGoneAfterwards) {
  {
    LockGuard guard(path, clock);
    EXPECT_TRUE(guard.Held());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
  }
  EXPECT_EQ(clock.NowMs(), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(LockFileTest, StaleLockCostsFiftyWaitsAndIsThenRemoved) {
  testfiles::WriteFile(path, "");
  {
    // Running out of waits does not throw: the guard exists without the lock, and the stale file
    // is gone after its scope, so next adds nothing to the 5000 ms.
    LockGuard guard(path, clock);
    EXPECT_FALSE(guard.Held());
    EXPECT_EQ(clock.NowMs(), kLockAttempts * kLockRetryMs);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  LockGuard next(path, clock);
  EXPECT_TRUE(next.Held());
  EXPECT_EQ(clock.NowMs(), 5000);
}

TEST_F(LockFileTest, HeldLockKeepsOthersWaiting) {
  LockFile first{path, {}, nullptr};
  AcquireLock(first, clock);
  ASSERT_NE(first.Handle, nullptr);
  LockFile second{path, {}, nullptr};
  // The result is true although the lock was not had; Handle is what tells the two apart.
  EXPECT_TRUE(AcquireLock(second, clock));
  EXPECT_EQ(second.Handle, nullptr);
  EXPECT_EQ(clock.NowMs(), 5000);
  ReleaseLock(first);
  EXPECT_EQ(first.Handle, nullptr);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(LockFileTest, ErrorPathReleasesAndContentIsWritten) {
  try {
    LockGuard guard(path, clock, "lock\n");
    EXPECT_EQ(testfiles::ReadFile(path), "lock\n");
    throw std::runtime_error("disk trouble");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace common
