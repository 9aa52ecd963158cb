// The door runner on Windows: the BBS side of a loopback TCP connection whose other end the
// program inherits, as a Windows BBS hands a caller's socket to a door, its number on
// DOOR32.SYS line 2.
// WinSock 2 before windows.h, which would otherwise bring in the old WinSock.
// clang-format off
#include <winsock2.h>
#include <windows.h>
// clang-format on

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "tests/support/door_runner.h"
#include "tests/support/door_runner_internal.h"

namespace testsupport {
namespace {

// The static is initialized once, even with several threads, and remembers a failure, so each
// later call throws too.
void StartWinSock() {
  static const bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  if (!started) throw std::runtime_error("WSAStartup failed");
}

// Must directly follow the failed call, since another system call could replace the thread's last
// error.
[[noreturn]] void Fail(const char* what) {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// A connected pair of loopback TCP sockets, neither inheritable yet. With sendBufferBytes > 0
// the door's end (1) sends and this end (0) receives through small buffers, so a caller who
// does not read blocks the door soon.
void SocketPair(SOCKET pair[2], int sendBufferBytes) {
  StartWinSock();
  const SOCKET listener =
      WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
  // The port stays 0, so the system picks a free one; getsockname writes it back into address for
  // the connect below.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int size = sizeof address;
  if (listener == INVALID_SOCKET ||
      bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener, 1) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("cannot listen on the loopback");
  }
  pair[0] = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
  if (pair[0] != INVALID_SOCKET && sendBufferBytes > 0) {
    // Before connecting, so the window offered to the door stays small.
    setsockopt(pair[0], SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&sendBufferBytes),
               sizeof sendBufferBytes);
  }
  // Connecting before accepting works on one thread because the listening socket's backlog
  // completes the connection.
  if (pair[0] == INVALID_SOCKET ||
      connect(pair[0], reinterpret_cast<sockaddr*>(&address), size) != 0) {
    throw std::runtime_error("cannot connect on the loopback");
  }
  pair[1] = accept(listener, nullptr, nullptr);
  closesocket(listener);
  if (pair[1] == INVALID_SOCKET) throw std::runtime_error("cannot accept on the loopback");
  if (sendBufferBytes > 0) {
    setsockopt(pair[1], SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&sendBufferBytes),
               sizeof sendBufferBytes);
  }
  // Small sends from the BBS side, such as single keystrokes, leave at once instead of waiting for
  // earlier data to be acknowledged.
  const BOOL noDelay = TRUE;
  setsockopt(pair[0], IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay),
             sizeof noDelay);
}

// Wine 8 gives a child the socket's handle, but its WinSock does not take it (WSAENOTSOCK).
bool UnderWine() {
  // ntdll is loaded in every Windows process, but only Wine's exports this function.
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Quotes keep an argument with spaces whole: -DC:\my door\DOOR32.SYS stays one argument instead of
// two.
std::wstring Quoted(const std::string& arg) {
  const std::wstring wide = std::filesystem::path(arg).wstring();
  return L"\"" + wide + L"\"";
}

std::wstring CommandLine(const std::filesystem::path& program,
                         const std::vector<std::string>& args) {
  // With no application name given to CreateProcessW, the first item names the program to run, and
  // the program also sees it as argument 0.
  std::wstring line = Quoted(program.string());
  for (const auto& arg : args) line += L" " + Quoted(arg);
  return line;
}

HANDLE InheritableFile(const std::filesystem::path& path, DWORD access, DWORD disposition) {
  // TRUE makes the handle inheritable, which Spawn relies on. Sharing for reading and writing lets
  // others open the file while the program holds it. The caller closes the handle.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  &inherit, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) Fail("CreateFile");
  return file;
}

// Starts the program with the given standard handles; every inheritable handle goes along.
PROCESS_INFORMATION Spawn(const std::filesystem::path& program,
                          const std::vector<std::string>& args, const std::filesystem::path& dir,
                          HANDLE in, HANDLE out, HANDLE err) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Without this flag the three handles below would be ignored.
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  // A local, writable string, because CreateProcessW may modify the command line buffer.
  std::wstring line = CommandLine(program, args);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                      dir.c_str(), &startup, &process)) {
    Fail("CreateProcess");
  }
  // Closing the thread handle does not affect the running thread. The process handle passes to the
  // caller, who must close it.
  CloseHandle(process.hThread);
  return process;
}

// A wait of 0 only looks. Waiting on the handle, rather than testing for the code 259 that marks a
// running process, also gets a program that really exits with 259 right.
std::optional<int> ExitCode(HANDLE process, DWORD waitMs) {
  if (WaitForSingleObject(process, waitMs) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  return static_cast<int>(code);
}

}  // namespace

DoorRunner::~DoorRunner() {
  if (thread_.joinable()) {
    // The closed socket ends a door waiting for input, so the join can finish.
    HangUp();
    thread_.join();
  }
  if (process_ != nullptr) {
    // 137 is 128 + 9, the value a killed program gives on POSIX. Termination is asynchronous, so
    // the wait gives the program time to release its files before the directory is removed, but
    // does not hang the test for more than five seconds.
    if (!exitStatus_) TerminateProcess(process_, 137);
    WaitForSingleObject(process_, 5000);
    CloseHandle(process_);
  }
  if (fd_ >= 0) closesocket(static_cast<SOCKET>(fd_));
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void DoorRunner::Start() {
  if (process_ != nullptr) throw std::logic_error("door already started");
  // An empty function tests false, so without Wine, or with no door registered, the program is
  // started as a process.
  if (InProcessDoor door = UnderWine() ? InProcessFallback(program_) : InProcessDoor{}) {
    // StartInProcess passes only the command line; the lambda adds the door directory, which a
    // thread cannot have as a working directory of its own.
    StartInProcess([dir = doorDir_, door = std::move(door)](const std::vector<std::string>& args) {
      return door(dir, args);
    });
    return;
  }
  SOCKET pair[2];
  SocketPair(pair, options_.sendBufferBytes);
  // The program's end is the one handle it inherits besides its standard handles.
  SetHandleInformation(reinterpret_cast<HANDLE>(pair[1]), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  // The socket must exist first, since its handle value goes into the drop file. An inherited
  // handle keeps its value in the child, so the number is valid there.
  WriteDropFile(static_cast<int64_t>(pair[1]));

  const std::vector<std::string> args = StartArgs(static_cast<int64_t>(pair[1]));
  const HANDLE in = InheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE log = InheritableFile(root_ / "output.log", GENERIC_WRITE, CREATE_ALWAYS);
  PROCESS_INFORMATION process;
  // The members are set only after a successful start, so the destructor would not close these
  // four handles.
  try {
    process = Spawn(program_, args, doorDir_, in, log, log);
  } catch (...) {
    CloseHandle(in);
    CloseHandle(log);
    closesocket(pair[0]);
    closesocket(pair[1]);
    throw;
  }
  CloseHandle(in);
  CloseHandle(log);
  // The program now has its own copy. Keeping this one would hold the connection open after the
  // program exits, and Pump would not see the end.
  closesocket(pair[1]);
  fd_ = static_cast<int64_t>(pair[0]);
  process_ = process.hProcess;
  pid_ = process.dwProcessId;
}

void DoorRunner::Send(std::string_view bytes) {
  if (fd_ < 0) throw std::logic_error("door not connected");
  while (!bytes.empty()) {
    const int n = send(static_cast<SOCKET>(fd_), bytes.data(), static_cast<int>(bytes.size()), 0);
    if (n <= 0) throw std::runtime_error("send failed");
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

// False only once the output has ended or the socket is closed; a timeout gives true. In the ended
// state it sleeps for the wait, so loops around it keep their pace.
bool DoorRunner::Pump(int waitMs) {
  if (fd_ < 0 || outputEnded_) {
    if (waitMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    return false;
  }
  const auto socket = static_cast<SOCKET>(fd_);
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(socket, &readable);
  // Splits milliseconds into seconds and microseconds: 1500 becomes 1 s and 500000 µs.
  timeval wait{waitMs / 1000, (waitMs % 1000) * 1000};
  if (select(0, &readable, nullptr, nullptr, &wait) <= 0) return true;
  char buffer[4096];
  const int n = recv(socket, buffer, sizeof buffer, 0);
  // A reset connection, as a killed program may leave, counts as the end of output like an orderly
  // close.
  if (n <= 0) {
    TakeEnd();
    return false;
  }
  Take(buffer, static_cast<size_t>(n));
  return true;
}

// A TCP connection shows what the far end has acknowledged, not what it has read.
int64_t DoorRunner::Unread() const { return 0; }

void DoorRunner::HangUp() {
  if (fd_ >= 0) closesocket(static_cast<SOCKET>(fd_));
  // Marks the socket as gone, so a second hang-up or the destructor does not close a handle value
  // that may since have been reused.
  fd_ = -1;
}

void DoorRunner::Signal(int) const { throw std::logic_error("Windows has no signals"); }

bool DoorRunner::HasHangUpSignal() { return false; }

// Throws through Signal, so a test asks HasHangUpSignal first.
void DoorRunner::SendHangUpSignal() const { Signal(0); }

std::optional<int> DoorRunner::ReapProcess(bool block) {
  // Once known, the exit status is kept and the process is not asked again; the handle stays open
  // until the destructor.
  if (exitStatus_ || process_ == nullptr) return exitStatus_;
  exitStatus_ = ExitCode(process_, block ? INFINITE : 0);
  return exitStatus_;
}

std::optional<int> DoorRunner::WaitExit(std::chrono::milliseconds timeout, bool read) {
  if (process_ == nullptr && !thread_.joinable()) throw std::logic_error("door not started");
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    if (Reap(false)) {
      while (read && fd_ >= 0 && !outputEnded_ && Pump(0)) {
      }
      return exitStatus_;
    }
    const int left = RemainingMs(deadline);
    if (left == 0) return std::nullopt;
    if (read) {
      // Reading in slices of at most 20 ms keeps the program's output flowing while its exit is
      // checked between them.
      Pump(std::min(left, 20));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left, 20)));
    }
  }
}

// Both sockets pass to the caller, who must close them.
void OpenSocketPair(int64_t& mine, int64_t& doors, int sendBufferBytes) {
  SOCKET pair[2];
  SocketPair(pair, sendBufferBytes);
  mine = static_cast<int64_t>(pair[0]);
  doors = static_cast<int64_t>(pair[1]);
}

ProgramResult RunProgram(const std::filesystem::path& program, const ProgramOptions& options) {
  const std::filesystem::path files = MakeTempDir();
  // The default working directory is a subdirectory, so the program does not find in, out and err
  // among its own files.
  const std::filesystem::path dir = options.workDir ? *options.workDir : files / "work";
  std::filesystem::create_directories(dir);
  {
    // The block closes the stream, which flushes the input to disk before the program's handle is
    // opened.
    std::ofstream input(files / "in", std::ios::binary);
    input << options.input;
  }
  // Files, not pipes: the program can write as much as it likes without being read.
  const HANDLE in = InheritableFile(files / "in", GENERIC_READ, OPEN_EXISTING);
  const HANDLE out = InheritableFile(files / "out", GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE err = InheritableFile(files / "err", GENERIC_WRITE, CREATE_ALWAYS);
  PROCESS_INFORMATION process = Spawn(program, options.args, dir, in, out, err);
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  ProgramResult result;
  // The whole timeout is spent in this one wait, as no output needs reading meanwhile.
  result.exitStatus = ExitCode(process.hProcess, static_cast<DWORD>(options.timeout.count()));
  if (!result.exitStatus) {
    TerminateProcess(process.hProcess, 137);
    // The output files are read only after the process is really gone; what it wrote before the
    // timeout is still returned.
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  CloseHandle(process.hProcess);
  auto slurp = [](const std::filesystem::path& path) {
    // Binary mode keeps the program's line endings as written, so CR LF reaches the test
    // unchanged.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };
  result.out = slurp(files / "out");
  result.err = slurp(files / "err");
  std::error_code ignored;
  std::filesystem::remove_all(files, ignored);
  return result;
}

}  // namespace testsupport
