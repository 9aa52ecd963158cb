#pragma once
// Real processes around a lock file: a holder that takes the lock and keeps it until the test
// lets it go or kills it, a barrier that starts many children at one moment, and a clock whose
// waits are real but longer, so a loaded machine never runs out of the lock's fifty tries.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "common/lock_file.h"
#include "tests/support/virtual_clock.h"

namespace testlocks {

// Each wait of the lock lasts three times as long in real time; NowMs follows real time.
class PatientClock : public testsupport::VirtualClock {
 public:
  int64_t NowMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void SleepMs(int64_t ms) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * ms));
  }
};

// Waits for a child; its exit code, or 128 + the signal that ended it.
inline int Reap(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A child process that holds the lock: it is held once the constructor returns (Holding()).
class Holder {
 public:
  explicit Holder(const std::filesystem::path& path, std::string content = {}) {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(release[1]);
      int code = 0;
      try {
        testsupport::VirtualClock clock;
        common::LockGuard guard(path, clock, content);
        const char held = 'h';
        if (write(ready[1], &held, 1) != 1) code = 3;
        char ignored;
        while (read(release[0], &ignored, 1) < 0 && errno == EINTR) {
        }
      } catch (...) {
        code = 2;
      }
      _exit(code);
    }
    close(ready[1]);
    close(release[0]);
    char held = 0;
    holding_ = pid_ > 0 && read(ready[0], &held, 1) == 1;
    close(ready[0]);
    release_ = release[1];
  }
  ~Holder() {
    if (pid_ > 0 && !reaped_) Kill();
    if (release_ >= 0) close(release_);
  }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

  bool Holding() const { return holding_; }
  pid_t Pid() const { return pid_; }
  // Lets the holder release the lock and end; its exit code (0 when all went well).
  int Release() {
    // A byte, not the close alone: another child may hold a copy of this pipe's end.
    const char go = 'r';
    if (write(release_, &go, 1) != 1) return -1;
    close(release_);
    release_ = -1;
    reaped_ = true;
    return Reap(pid_);
  }
  // The holder dies holding the lock, as a node killed in the middle of a file access.
  void Kill() {
    kill(pid_, SIGKILL);
    reaped_ = true;
    Reap(pid_);
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool holding_ = false;
  bool reaped_ = false;
};

// Children that start their work at one moment: each waits until Open() is called.
class Barrier {
 public:
  Barrier() {
    if (pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
  }
  ~Barrier() { Open(); }
  Barrier(const Barrier&) = delete;
  Barrier& operator=(const Barrier&) = delete;

  // Forks a child that waits at the barrier, then exits with work()'s result.
  pid_t Spawn(const std::function<int()>& work) {
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds_[1]);
      char ignored;
      while (read(fds_[0], &ignored, 1) < 0 && errno == EINTR) {
      }
      _exit(work());
    }
    if (pid > 0) ++waiting_;
    return pid;
  }
  void Open() {
    // A byte for each child, not the close alone: another child may hold a copy of this end.
    for (; waiting_ > 0 && fds_[1] >= 0; --waiting_) {
      const char go = 'g';
      if (write(fds_[1], &go, 1) != 1) break;
    }
    if (fds_[1] >= 0) close(fds_[1]);
    if (fds_[0] >= 0) close(fds_[0]);
    fds_[0] = fds_[1] = -1;
  }

 private:
  int fds_[2];
  int waiting_ = 0;
};

}  // namespace testlocks
