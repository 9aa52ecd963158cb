// The caller on an inherited telnet socket.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>

#include "doorkit/backends.h"
#include "doorkit/fd_connection_posix.h"
#include "doorkit/hangup.h"

namespace doorkit {
namespace {

class SocketConnection final : public FdConnection {
 public:
  explicit SocketConnection(int fd) : FdConnection(fd, fd, true, true) {}
  ~SocketConnection() override { Close(); }
  void Close() override {
    if (inFd_ < 0) return;
    Flush();
    ::close(inFd_);
    inFd_ = outFd_ = -1;
    broken_ = true;
  }
};

}  // namespace

std::unique_ptr<Connection> OpenSocketBackend(int64_t handle) {
  if (handle < 0 || handle > INT_MAX) return nullptr;
  const int fd = static_cast<int>(handle);
  struct stat st {};
  if (fcntl(fd, F_GETFD) < 0 || fstat(fd, &st) != 0) return nullptr;
  // Only a socket: standard output, a terminal or the kit's own hang-up pipe would have the
  // door talk to itself.
  if (!S_ISSOCK(st.st_mode) || fd == HangupWakeFd()) return nullptr;
  fcntl(fd, F_SETFD, FD_CLOEXEC);
  return std::make_unique<SocketConnection>(fd);
}

}  // namespace doorkit
