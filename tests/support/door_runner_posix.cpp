/*
 * Runs a door program as a forked child at the far end of a unix socket pair and plays the BBS at
 * the near end. Start writes the drop file, places the socket at the agreed descriptor and execs
 * the program; after that Pump moves output from the socket to Take, while Send pushes bytes the
 * other way. WaitExit alternates between reaping and pumping until the exit status is known. That
 * status is stored in exitStatus_, which also marks the pid as no longer ours to signal.
 * RunProgram is separate from this state: it serves one child's standard streams in a single poll
 * loop.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/sockios.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "tests/support/door_runner.h"
#include "tests/support/door_runner_internal.h"

namespace testsupport {
namespace {

// A program ended by signal 15 gives 128 + 15 = 143. Any other state, such as stopped, gives no
// status, so the process still counts as running.
std::optional<int> DecodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return std::nullopt;
}

// argv for execv, built before fork: the child may only make async-signal-safe calls.
struct Argv {
  explicit Argv(const std::filesystem::path& program, const std::vector<std::string>& args) {
    strings.push_back(program.string());
    strings.insert(strings.end(), args.begin(), args.end());
    // Pointers are taken only once strings is complete: a later insertion could move the strings
    // and leave them dangling.
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
  }
  std::vector<std::string> strings;
  std::vector<char*> pointers;
};

// Blocks until everything is accepted, resuming after partial sends. MSG_NOSIGNAL turns a closed
// far end into an exception here instead of a SIGPIPE that would kill the test program.
void SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "send");
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

DoorRunner::~DoorRunner() {
  if (thread_.joinable()) {
    // Closing the socket first gives a door waiting for input its end of file; joining first could
    // wait forever.
    HangUp();
    thread_.join();
  }
  // An empty exitStatus_ means the child has not been reaped, so the pid cannot have passed to
  // another process. The blocking reap then leaves no zombie.
  if (pid_ > 0 && !exitStatus_) {
    kill(static_cast<pid_t>(pid_), SIGKILL);
    Reap(true);
  }
  if (fd_ >= 0) close(static_cast<int>(fd_));
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void DoorRunner::Start() {
  if (pid_ > 0) throw std::logic_error("door already started");
  // Descriptors 0 to 2 are taken by the child's standard streams.
  if (options_.socketFd < 3) throw std::invalid_argument("socketFd must be 3 or more");
  WriteDropFile(options_.socketFd);
  Argv argv(program_, StartArgs(options_.socketFd));
  const std::string dir = doorDir_.string();
  const std::string log = (root_ / "output.log").string();

  int sv[2];
  // Close-on-exec on both ends keeps the BBS side out of the program. If the program held a copy,
  // HangUp would not give it an end of file.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) {
    throw std::system_error(errno, std::generic_category(), "socketpair");
  }
  if (options_.sendBufferBytes > 0) {
    // For a unix socket the sender's buffer bounds what may be in flight: a small one makes a
    // caller who does not read block the program soon.
    const int size = options_.sendBufferBytes;
    setsockopt(sv[1], SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
  }
  const int target = options_.socketFd;
  const pid_t pid = fork();
  if (pid < 0) {
    close(sv[0]);
    close(sv[1]);
    throw std::system_error(errno, std::generic_category(), "fork");
  }
  if (pid == 0) {
    // An ignored SIGPIPE would survive exec, so the program is given the default whatever the test
    // process has set.
    signal(SIGPIPE, SIG_DFL);
    if (chdir(dir.c_str()) != 0) _exit(126);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (in < 0 || out < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    // Closed before the socket moves to target: open may have returned that very number, and
    // closing it afterwards would close the socket.
    close(in);
    close(out);
    // dup2 onto the same number does nothing and would leave close-on-exec set, so the flag is
    // cleared by hand. A real dup2 makes a copy without the flag.
    if (sv[1] == target) {
      fcntl(target, F_SETFD, 0);
    } else if (dup2(sv[1], target) < 0) {
      _exit(126);
    }
    execv(argv.pointers[0], argv.pointers.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
  // While this copy stayed open, Pump would never see the end of the program's output.
  close(sv[1]);
  fd_ = sv[0];
  pid_ = pid;
}

void DoorRunner::Send(std::string_view bytes) {
  if (fd_ < 0) throw std::logic_error("door not connected");
  SendAll(static_cast<int>(fd_), bytes);
}

// True means the output has not ended, not that bytes arrived: a timeout or an interrupted poll
// also gives true. With nothing left to read it sleeps instead, so a caller's polling loop does
// not spin.
bool DoorRunner::Pump(int waitMs) {
  if (fd_ < 0 || outputEnded_) {
    if (waitMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    return false;
  }
  pollfd p{static_cast<int>(fd_), POLLIN, 0};
  const int ready = poll(&p, 1, waitMs);
  if (ready <= 0) return true;
  char buffer[4096];
  const ssize_t n = read(static_cast<int>(fd_), buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return true;
  // A read error, such as a reset connection, ends the output just as an orderly close does.
  if (n <= 0) {
    TakeEnd();
    return false;
  }
  Take(buffer, static_cast<size_t>(n));
  return true;
}

int64_t DoorRunner::Unread() const {
#ifdef SIOCOUTQ
  // On a unix socket, what this end sent stays counted until the program has read it.
  int queued = 0;
  if (fd_ >= 0 && ioctl(static_cast<int>(fd_), SIOCOUTQ, &queued) == 0) return queued;
#endif
  return 0;
}

void DoorRunner::HangUp() {
  if (fd_ >= 0) close(static_cast<int>(fd_));
  fd_ = -1;
}

void DoorRunner::Signal(int signal) const {
  if (pid_ > 0 && !exitStatus_) kill(static_cast<pid_t>(pid_), signal);
}

bool DoorRunner::HasHangUpSignal() { return true; }

void DoorRunner::SendHangUpSignal() const { Signal(SIGHUP); }

std::optional<int> DoorRunner::ReapProcess(bool block) {
  // waitpid can collect a child only once, so later calls answer from the stored status.
  if (exitStatus_ || pid_ <= 0) return exitStatus_;
  int status = 0;
  pid_t got;
  do {
    got = waitpid(static_cast<pid_t>(pid_), &status, block ? 0 : WNOHANG);
  } while (got < 0 && errno == EINTR);
  if (got == pid_) exitStatus_ = DecodeStatus(status);
  return exitStatus_;
}

std::optional<int> DoorRunner::WaitExit(std::chrono::milliseconds timeout, bool read) {
  if (pid_ <= 0 && !thread_.joinable()) throw std::logic_error("door not started");
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    if (Reap(false)) {
      // Output sent just before the exit may still be in the socket. The poll is needed because
      // Pump(0) also returns true when nothing is waiting.
      while (read && fd_ >= 0 && !outputEnded_) {
        pollfd p{static_cast<int>(fd_), POLLIN, 0};
        if (poll(&p, 1, 0) <= 0) break;
        Pump(0);
      }
      return exitStatus_;
    }
    const int left = RemainingMs(deadline);
    if (left == 0) return std::nullopt;
    if (read) {
      // Short slices let the exit be noticed within about 20 ms; with 7 ms left the wait is 7 ms.
      Pump(std::min(left, 20));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left, 20)));
    }
  }
}

void OpenSocketPair(int64_t& mine, int64_t& doors, int sendBufferBytes) {
  int sv[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) {
    throw std::system_error(errno, std::generic_category(), "socketpair");
  }
  if (sendBufferBytes > 0) {
    setsockopt(sv[1], SOL_SOCKET, SO_SNDBUF, &sendBufferBytes, sizeof sendBufferBytes);
  }
  mine = sv[0];
  doors = sv[1];
}

ProgramResult RunProgram(const std::filesystem::path& program, const ProgramOptions& options) {
  std::optional<std::filesystem::path> tempDir;
  // Set only for a directory made here, so the caller's own workDir is not removed at the end.
  if (!options.workDir) tempDir = MakeTempDir();
  const std::string dir = (options.workDir ? *options.workDir : *tempDir).string();
  Argv argv(program, options.args);

  // Input goes through a socket so that writing to a program that never reads cannot raise
  // SIGPIPE here.
  int in[2], out[2], err[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0 || pipe2(out, O_CLOEXEC) != 0 ||
      pipe2(err, O_CLOEXEC) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe");
  }
  // No input: the line is dead before the program starts, never a moment after.
  if (options.input.empty()) shutdown(in[0], SHUT_WR);
  const pid_t pid = fork();
  if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (pid == 0) {
    signal(SIGPIPE, SIG_DFL);
    if (chdir(dir.c_str()) != 0) _exit(126);
    dup2(in[1], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    execv(argv.pointers[0], argv.pointers.data());
    _exit(127);
  }
  close(in[1]);
  close(out[1]);
  close(err[1]);

  ProgramResult result;
  std::string_view input = options.input;
  int inFd = in[0];
  int outFds[2] = {out[0], err[0]};
  std::string* sinks[2] = {&result.out, &result.err};
  const auto deadline = Clock::now() + options.timeout;
  bool timedOut = false;
  // Both outputs and the input share one loop, so a full pipe on one cannot block the program
  // while another is being served.
  while (outFds[0] >= 0 || outFds[1] >= 0) {
    const int left = RemainingMs(deadline);
    if (left == 0) {
      timedOut = true;
      break;
    }
    // poll skips negative descriptors. Without the -1, a writable input socket with nothing left
    // to send would wake the loop continually.
    pollfd p[3] = {
        {outFds[0], POLLIN, 0}, {outFds[1], POLLIN, 0}, {input.empty() ? -1 : inFd, POLLOUT, 0}};
    if (poll(p, 3, left) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (outFds[i] < 0 || p[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(outFds[i], buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(outFds[i]);
        outFds[i] = -1;
      }
    }
    if (!input.empty() && p[2].revents != 0) {
      // A blocking send could stall while the program itself waits for its output to be read.
      const ssize_t n = send(inFd, input.data(), input.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) input.remove_prefix(static_cast<std::size_t>(n));
      // The program no longer takes input, so the rest is dropped and only its output matters.
      if (n < 0 && errno != EAGAIN && errno != EINTR) input = {};
      if (input.empty()) shutdown(inFd, SHUT_WR);
    }
  }
  for (int fd : outFds) {
    if (fd >= 0) close(fd);
  }
  close(inFd);
  // The program may still run after closing its output: give it the rest of the time.
  int status = 0;
  pid_t got = 0;
  while (!timedOut && (got = waitpid(pid, &status, WNOHANG)) == 0) {
    if (RemainingMs(deadline) == 0) {
      timedOut = true;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  if (timedOut) {
    // exitStatus stays empty after a timeout, but the output read so far is kept.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  } else if (got == pid) {
    result.exitStatus = DecodeStatus(status);
  }
  if (tempDir) {
    std::error_code ignored;
    std::filesystem::remove_all(*tempDir, ignored);
  }
  return result;
}

}  // namespace testsupport
