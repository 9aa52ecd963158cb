#pragma once
// Runs a real door program the way a BBS does: a temporary door directory with a DOOR32.SYS,
// a socketpair whose one end the program inherits, the program started with -D. The runner is
// the BBS side of the socket: what it sends goes out raw; what it reads has IAC IAC undoubled
// and is shown on a VirtualScreen. Timeouts are real time: the programs really sleep.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/virtual_screen.h"

namespace testsupport {

using namespace std::chrono_literals;

// How long a wait for a screen, a file or an exit may take before the test gives up: it only
// bounds a failing test, so it allows for a sanitized program on a busy machine.
inline constexpr std::chrono::milliseconds kDoorTimeout = 20s;

struct DoorOptions {
  std::string userName = "Test Caller";  // real name and handle in the drop file
  int emulation = 1;                     // 1 ANSI, 0 plain ASCII
  int minutesLeft = 60;
  int node = 1;
  int socketFd = 5;  // the descriptor the program inherits, named in the drop file
  // After -D<path>. "{drop}" stands for the drop file's path, "{dir}" for the door directory,
  // "{handle}" for the socket handle the program is given.
  std::vector<std::string> extraArgs{};
  bool dropArg = true;                  // false: no -D<path> first (extraArgs say it all)
  int dropCommType = 2;                 // line 1 of the DOOR32.SYS
  std::optional<int64_t> dropHandle{};  // line 2; default socketFd
  int sendBufferBytes = 0;              // the program's socket send buffer; 0: the system's
  // A door directory shared with other runners (kept afterwards); empty: one of its own. The
  // drop file then stays with the runner, so several callers can start at once.
  std::filesystem::path doorDir{};
};

class DoorRunner {
 public:
  DoorRunner(std::filesystem::path program, DoorOptions options = {});
  ~DoorRunner();
  DoorRunner(const DoorRunner&) = delete;
  DoorRunner& operator=(const DoorRunner&) = delete;

  // The door directory: the program's working directory, for files a test lays out before
  // Start and reads back after the exit. Removed with the runner.
  const std::filesystem::path& Dir() const { return doorDir_; }
  std::filesystem::path DropFile() const {
    return options_.doorDir.empty() ? doorDir_ / "DOOR32.SYS" : root_ / "DOOR32.SYS";
  }
  void WriteFile(std::string_view name, std::string_view bytes) const;
  std::string ReadFile(std::string_view name) const;

  // Writes the drop file and starts the program. Throws std::runtime_error when it cannot.
  void Start();
  // The door run in this process instead, on a thread of its own, over the same socket: the
  // function gets the command line (-D and the extra arguments) and returns the exit status.
  // For systems that cannot hand a socket to a child process (wine).
  void StartInProcess(std::function<int(const std::vector<std::string>& args)> door);
  int64_t Pid() const { return pid_; }

  // Raw bytes to the program, as a telnet client's would arrive.
  void Send(std::string_view bytes);
  // Reads until the screen satisfies the predicate (true) or the timeout or end of output
  // comes first (false).
  bool ReadUntil(const std::function<bool(const VirtualScreen&)>& done,
                 std::chrono::milliseconds timeout = kDoorTimeout);
  bool ReadUntilText(std::string_view utf8, std::chrono::milliseconds timeout = kDoorTimeout);
  // Reads until the file in the door directory holds the text (true), or the timeout comes
  // first (false): for what the program writes only to a file, such as its sysop's log.
  bool ReadUntilFileHas(std::string_view name, std::string_view text,
                        std::chrono::milliseconds timeout = kDoorTimeout);
  // Reads until the program has read every byte sent to it (true) or the timeout comes first
  // (false). POSIX only: a Windows TCP connection does not show what the far end has read,
  // so there it returns true at once.
  bool ReadUntilTaken(std::chrono::milliseconds timeout = kDoorTimeout);
  // Reads whatever comes for a while.
  void ReadFor(std::chrono::milliseconds duration);
  const VirtualScreen& Screen() const { return screen_; }
  // Every byte received (IAC IAC already undoubled).
  const std::string& Received() const { return received_; }
  // True once the program has closed its end.
  bool OutputEnded() const { return outputEnded_; }
  // The caller hangs up: the BBS side of the socket is closed.
  void HangUp();
  // POSIX only: Windows has no signals (it throws there).
  void Signal(int signal) const;
  // The hang-up signal a POSIX BBS sends (SIGHUP); false where there is none (Windows).
  static bool HasHangUpSignal();
  void SendHangUpSignal() const;

  // Exit code, or 128 + signal number; nullopt if still running at the timeout. Keeps reading
  // meanwhile, so a program blocked on a full socket can finish (unless read is false: a
  // caller who has stopped reading).
  std::optional<int> WaitExit(std::chrono::milliseconds timeout = kDoorTimeout, bool read = true);
  // What the program wrote to standard output and error (it runs with /dev/null as input).
  std::string Log() const;

 private:
  // Reads what is available within waitMs; false once the output has ended.
  bool Pump(int waitMs);
  // Bytes sent that the program has not read yet (0 where that cannot be seen).
  int64_t Unread() const;
  std::optional<int> Reap(bool block);
  std::optional<int> ReapProcess(bool block);
  // What Pump read: IAC IAC undoubled, onto the screen.
  void Take(const char* bytes, size_t count);
  void TakeEnd();
  std::string DropFileText(int64_t handle) const;
  void WriteDropFile(int64_t handle) const;
  // The command line after the program's name: -D<drop file> and the extra arguments.
  std::vector<std::string> StartArgs(int64_t handle) const;

  std::filesystem::path program_;
  DoorOptions options_;
  std::filesystem::path root_;
  std::filesystem::path doorDir_;
  int64_t pid_ = -1;
  int64_t fd_ = -1;          // the BBS side of the socket
  void* process_ = nullptr;  // the program's process handle, where the system has one
  bool iacPending_ = false;
  bool outputEnded_ = false;
  std::optional<int> exitStatus_;
  std::thread thread_;  // the door run by StartInProcess
  std::atomic<bool> threadDone_{false};
  int threadExit_ = 0;
  std::string received_;
  VirtualScreen screen_;
};

// The door as a function of this process (door directory, command line) -> exit status.
using InProcessDoor =
    std::function<int(const std::filesystem::path& dir, const std::vector<std::string>& args)>;
// Where the system cannot give a child process a socket (wine), Start runs the door registered
// for the program's file name on a thread instead, over the same socket; the test program
// registers one for each program it starts.
void SetInProcessFallback(const std::filesystem::path& program, InProcessDoor door);

struct ProgramOptions {
  std::vector<std::string> args{};
  std::string input{};                             // given on standard input, which then ends
  std::optional<std::filesystem::path> workDir{};  // default: a fresh temporary directory
  std::chrono::milliseconds timeout = kDoorTimeout;
};

struct ProgramResult {
  std::optional<int> exitStatus;  // exit code or 128 + signal; nullopt when killed at timeout
  std::string out;
  std::string err;
};

// Runs a program with plain arguments and pipes (for the usage text, the configuration tool).
ProgramResult RunProgram(const std::filesystem::path& program, const ProgramOptions& options = {});

}  // namespace testsupport
