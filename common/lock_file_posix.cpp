// The lock file's system calls on POSIX: exclusive create, flock on the open file, file
// identity by device and inode, the process table under /proc where there is one.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <fstream>
#include <sstream>

#include "common/lock_file_os.h"

namespace common::lock_os {

namespace {

int Fd(Handle handle) { return static_cast<int>(handle); }

std::error_code LastError() { return {errno, std::generic_category()}; }

int Flock(int fd, int operation) {
  int result;
  do {
    result = flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

bool NoLocksHere(int error) { return error == ENOLCK || error == EINVAL || error == ENOTSUP; }

}  // namespace

Handle CreateLocked(const std::filesystem::path& path, std::error_code& error) {
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = LastError();
    return kNoHandle;
  }
  // Blocks only while a waiter looks at the new file; a file system without locks still
  // locks by the file alone.
  if (Flock(fd, LOCK_EX) != 0 && !NoLocksHere(errno)) {
    error = LastError();
    unlink(path.c_str());
    close(fd);
    return kNoHandle;
  }
  return fd;
}

Probe OpenExisting(const std::filesystem::path& path, Handle& handle, std::error_code& error) {
  // Only a regular file is a lock: opening a FIFO would wait for a writer forever, a device
  // could do anything. Looked at before the open, which is non-blocking besides.
  struct stat named {};
  if (lstat(path.c_str(), &named) != 0) {
    if (errno == ENOENT) return Probe::Vanished;
    error = LastError();
    return Probe::Failed;
  }
  if (!S_ISREG(named.st_mode)) {
    error = S_ISDIR(named.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                   : std::make_error_code(std::errc::invalid_argument);
    return Probe::Failed;
  }
  int fd;
  do {
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ENOENT) return Probe::Vanished;
    error = LastError();
    return Probe::Failed;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                : std::make_error_code(std::errc::invalid_argument);
    close(fd);
    return Probe::Failed;
  }
  handle = fd;
  if (Flock(fd, LOCK_EX | LOCK_NB) == 0) return Probe::Locked;
  if (errno == EWOULDBLOCK) return Probe::Busy;
  if (NoLocksHere(errno)) return Probe::Unlockable;
  error = LastError();
  close(fd);
  handle = kNoHandle;
  return Probe::Failed;
}

bool StillNamed(const std::filesystem::path& path, Handle handle) {
  struct stat open {
  }, named{};
  return fstat(Fd(handle), &open) == 0 && stat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

std::error_code Remove(const std::filesystem::path& path, Handle) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return LastError();
  return {};
}

std::string ReadAll(Handle handle) {
  std::string text;
  char buffer[512];
  for (off_t at = 0; text.size() < 4096;) {
    const ssize_t got = pread(Fd(handle), buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, static_cast<size_t>(got));
    at += got;
  }
  return text;
}

bool WriteAll(Handle handle, std::string_view text) {
  for (off_t at = 0; !text.empty();) {
    const ssize_t put = pwrite(Fd(handle), text.data(), text.size(), at);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    text.remove_prefix(static_cast<size_t>(put));
    at += put;
  }
  return true;
}

void Close(Handle handle) noexcept { close(Fd(handle)); }

int64_t ThisProcess() { return getpid(); }

int64_t ProcessStart(int64_t pid) {
  // Field 22 of /proc/<pid>/stat, after the command name in parentheses (which may hold blanks).
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return 0;
  std::istringstream fields(stat.substr(nameEnd + 1));
  std::string field;
  for (int number = 3; number <= 22 && fields >> field; ++number) {
    if (number == 22) return std::strtoll(field.c_str(), nullptr, 10);
  }
  return 0;
}

std::string HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
  std::string host(name);
  for (char& c : host) {
    if (static_cast<unsigned char>(c) <= ' ') c = '_';
  }
  return host;
}

bool ProcessRuns(int64_t pid, int64_t start) {
  if (pid <= 0 || pid > INT_MAX) return false;
  if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
  const int64_t now = ProcessStart(pid);
  return start == 0 || now == 0 || now == start;
}

}  // namespace common::lock_os
