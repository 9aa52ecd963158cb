/*
 * Turns SIGHUP and SIGTERM into a flag plus a byte in a pipe, so a wait on the read end wakes.
 * Until InstallHangupHandlers has made the pipe, HangupWakeFd returns -1.
 */
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "doorkit/hangup.h"

namespace doorkit {
namespace {

int wakePipe[2] = {-1, -1};
volatile sig_atomic_t hangup = 0;
constexpr int kHighFd = 100;

void OnHangup(int) {
  hangup = 1;
  if (wakePipe[1] >= 0) {
    const char c = 1;
    // On a full non-blocking pipe this fails instead of hanging the handler, and the read end is
    // readable already.
    [[maybe_unused]] ssize_t n = write(wakePipe[1], &c, 1);
  }
}

}  // namespace

void InstallHangupHandlers() {
  if (wakePipe[0] < 0 && pipe(wakePipe) == 0) {
    for (int& fd : wakePipe) {
      // Out of the way of the low numbers a BBS hands over as the caller's socket.
      const int moved = fcntl(fd, F_DUPFD_CLOEXEC, kHighFd);
      if (moved >= 0) {
        close(fd);
        fd = moved;
      }
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  // sa_flags stays 0, so without SA_RESTART a blocked read can return EINTR.
  struct sigaction sa {};
  sa.sa_handler = OnHangup;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGHUP, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  signal(SIGPIPE, SIG_IGN);
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit(RunRestoreActions);
  }
}

int HangupWakeFd() { return wakePipe[0]; }

bool HangupRequested() { return hangup != 0; }

}  // namespace doorkit
