// The POSIX line under a caller who misbehaves, over a real socket pair: output that cannot go
// gives up at its deadline, a pause ends when the line closes, and keys typed during a pause
// are still read afterwards.
#include "doorkit/fd_connection_posix.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "doorkit/clock.h"

namespace doorkit {
namespace {

using Stopwatch = std::chrono::steady_clock;

class FdLine : public ::testing::Test {
 protected:
  FdLine() {
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds_), 0);
    const int small = 1;
    setsockopt(fds_[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
  }
  ~FdLine() override {
    for (int fd : fds_) {
      if (fd >= 0) close(fd);
    }
  }
  void CallerHangsUp() {
    close(fds_[1]);
    fds_[1] = -1;
  }
  int fds_[2] = {-1, -1};
  SystemClock clock_;
};

TEST_F(FdLine, OutputNobodyReadsGivesUpAtItsDeadline) {
  FdConnection line(fds_[0], fds_[0], true, true);
  line.Write(std::string(1 << 20, 'x'));  // far more than the line holds
  const auto began = Stopwatch::now();
  EXPECT_FALSE(line.FlushWithin(300));
  const auto took = Stopwatch::now() - began;
  EXPECT_GE(took, std::chrono::milliseconds(290));
  EXPECT_LT(took, std::chrono::milliseconds(3000));
  // The line counts as lost from then on.
  EXPECT_EQ(line.Read(0).status, ReadStatus::Closed);
  EXPECT_FALSE(line.FlushWithin(300));
}

TEST_F(FdLine, OutputTheCallerTakesGoesOutWhole) {
  FdConnection line(fds_[0], fds_[0], true, true);
  line.Write("hello\xff");
  EXPECT_TRUE(line.FlushWithin(1000));
  char buffer[16] = {};
  EXPECT_EQ(read(fds_[1], buffer, sizeof buffer), 7);
  EXPECT_EQ(std::string(buffer, 7), "hello\xff\xff");
}

TEST_F(FdLine, APauseEndsWhenTheLineClosesAndKeepsTheKeysBefore) {
  FdConnection line(fds_[0], fds_[0], true, true);
  ASSERT_EQ(write(fds_[1], "ab", 2), 2);
  CallerHangsUp();
  const auto began = Stopwatch::now();
  EXPECT_FALSE(line.Pause(5000, clock_));
  EXPECT_LT(Stopwatch::now() - began, std::chrono::milliseconds(1000));
  EXPECT_EQ(line.Read(0).byte, 'a');
  EXPECT_EQ(line.Read(0).byte, 'b');
  EXPECT_EQ(line.Read(0).status, ReadStatus::Closed);
}

TEST_F(FdLine, APauseWithTheCallerThereLastsItsTime) {
  FdConnection line(fds_[0], fds_[0], true, true);
  ASSERT_EQ(write(fds_[1], "k", 1), 1);
  const auto began = Stopwatch::now();
  EXPECT_TRUE(line.Pause(200, clock_));
  EXPECT_GE(Stopwatch::now() - began, std::chrono::milliseconds(190));
  const ReadResult key = line.Read(0);
  EXPECT_EQ(key.status, ReadStatus::Byte);
  EXPECT_EQ(key.byte, 'k');
}

// Standard input and output as a BBS that runs a door on pipes hands them over: input can end
// while the caller still reads what the game draws.
TEST_F(FdLine, OutputStillGoesOnItsOwnLineWhenInputEnds) {
  int input[2] = {-1, -1};
  ASSERT_EQ(pipe(input), 0);
  ASSERT_EQ(write(input[1], "q", 1), 1);
  close(input[1]);
  FdConnection line(input[0], fds_[0], false, true);
  EXPECT_EQ(line.Read(0).byte, 'q');
  EXPECT_EQ(line.Read(1000).status, ReadStatus::Closed);
  EXPECT_FALSE(line.Pause(5000, clock_));
  line.Write("goodbye");
  EXPECT_TRUE(line.FlushWithin(1000));
  char buffer[16] = {};
  EXPECT_EQ(read(fds_[1], buffer, sizeof buffer), 7);
  EXPECT_EQ(std::string(buffer, 7), "goodbye");
  EXPECT_EQ(line.Read(0).status, ReadStatus::Closed);
  close(input[0]);
}

}  // namespace
}  // namespace doorkit
