// The program as most Linux BBSes run doors today: -X, standard input and output on a
// pseudo-terminal that starts in cooked mode.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/common/file_test_support.h"
#include "tests/e2e/midway_door.h"

namespace e2e {
namespace {

using Stopwatch = std::chrono::steady_clock;

// The BBS side of the pseudo-terminal: it owns the master and keeps a slave descriptor of its
// own to look at the terminal's mode.
class PtyDoor {
 public:
  PtyDoor() {
    // What some BBSes write for a door they run on a pty: telnet, handle -1.
    testfiles::WriteFile(
        dir_ / "DOOR32.SYS",
        "2\r\n-1\r\n38400\r\nTest BBS\r\n1\r\nPat\r\nPat\r\n100\r\n60\r\n1\r\n1\r\n");
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
      throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
    }
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
  }
  ~PtyDoor() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    close(slave_);
  }
  PtyDoor(const PtyDoor&) = delete;
  PtyDoor& operator=(const PtyDoor&) = delete;

  void Start() {
    std::vector<std::string> args = {kMidway.string(), "-D" + (dir_ / "DOOR32.SYS").string(), "-X"};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string dir = dir_.path().string();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      dup2(slave_, 0);
      dup2(slave_, 1);
      dup2(slave_, 2);
      if (chdir(dir.c_str()) != 0) _exit(126);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }

  termios Mode() const {
    termios mode{};
    tcgetattr(slave_, &mode);
    return mode;
  }

  void Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = write(master_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw std::runtime_error("write to the pty");
      bytes.remove_prefix(static_cast<size_t>(n));
    }
  }

  bool ReadUntil(const std::function<bool(const VirtualScreen&)>& done,
                 std::chrono::milliseconds timeout = 5s) {
    const auto deadline = Stopwatch::now() + timeout;
    while (!done(screen_)) {
      if (Stopwatch::now() >= deadline || !Pump(50)) return false;
    }
    return true;
  }

  // The caller hangs up: the BBS closes the master.
  void HangUp() {
    close(master_);
    master_ = -1;
  }

  std::optional<int> WaitExit(std::chrono::milliseconds timeout = 5s) {
    const auto deadline = Stopwatch::now() + timeout;
    while (!status_) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      if (Stopwatch::now() >= deadline) return std::nullopt;
      Pump(10);
    }
    return status_;
  }

  const VirtualScreen& Screen() const { return screen_; }

 private:
  // Reads what the program wrote within waitMs; false once nothing more can come.
  bool Pump(int waitMs) {
    if (master_ < 0) {
      poll(nullptr, 0, waitMs);
      return true;
    }
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, waitMs) <= 0) return true;
    char buffer[4096];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) return false;
    screen_.Feed(std::string_view(buffer, static_cast<size_t>(n)));
    return true;
  }

  testfiles::TempDir dir_;
  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
  VirtualScreen screen_;
};

bool SameMode(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

TEST(StdioPty, PlaysRawAndRestoresTheTerminalMode) {
  PtyDoor door;
  const termios cooked = door.Mode();
  ASSERT_TRUE(cooked.c_lflag & ECHO);
  ASSERT_TRUE(cooked.c_lflag & ICANON);
  door.Start();
  ASSERT_TRUE(door.ReadUntil(Prompting("Six booths. Six secrets."))) << door.Screen().Dump();
  EXPECT_EQ(door.Screen().Cp437At(1, 17), 223) << "the grass, as code page 437 bytes";

  // Raw while it plays: no echo, no line editing, a single key goes through at once.
  const termios playing = door.Mode();
  EXPECT_FALSE(playing.c_lflag & ECHO);
  EXPECT_FALSE(playing.c_lflag & ICANON);
  door.Send("x");
  ASSERT_TRUE(door.ReadUntil(Shows({"Welcome, Pat!"}))) << door.Screen().Dump();
  door.Send("q");
  ASSERT_TRUE(door.ReadUntil(Shows({"Returning to the BBS."}))) << door.Screen().Dump();
  EXPECT_EQ(door.WaitExit(), 0);
  EXPECT_TRUE(SameMode(door.Mode(), cooked)) << "the terminal is cooked again";
}

TEST(StdioPty, ClosingTheMasterEndsTheVisit) {
  PtyDoor door;
  door.Start();
  ASSERT_TRUE(door.ReadUntil(Prompting("Six booths. Six secrets."))) << door.Screen().Dump();
  // The terminal goes with the hang-up, so there is no mode left to look at afterwards.
  const auto began = Stopwatch::now();
  door.HangUp();
  EXPECT_EQ(door.WaitExit(10s), 0);
  // Less than the carrier message's pause (2.5 s), which nobody is left to read.
  EXPECT_LT(Stopwatch::now() - began, 2s);
}

}  // namespace
}  // namespace e2e
