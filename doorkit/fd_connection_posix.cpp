#include "doorkit/fd_connection_posix.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "doorkit/hangup.h"

namespace doorkit {

FdConnection::FdConnection(int inFd, int outFd, bool telnet, bool remote)
    : inFd_(inFd), outFd_(outFd), telnet_(telnet), remote_(remote), filter_(telnet) {}

void FdConnection::Encode(std::string_view bytes, std::string& out) {
  if (telnet_) AppendTelnetEscaped(bytes, out);
  else out.append(bytes);
}

void FdConnection::Write(std::string_view bytes) {
  Encode(bytes, pending_);
  if (pending_.size() >= 8192) Flush();
}

void FdConnection::WriteAll(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size() && !broken_) {
    const ssize_t n = ::write(outFd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      if (HangupRequested()) broken_ = true;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{outFd_, POLLOUT, 0};
      if (poll(&p, 1, 1000) <= 0 && HangupRequested()) broken_ = true;
    } else {
      broken_ = true;
    }
  }
}

void FdConnection::Flush() {
  if (pending_.empty()) return;
  std::string out;
  out.swap(pending_);
  WriteAll(out);
}

ReadResult FdConnection::Read(int64_t timeoutMs) {
  while (true) {
    if (broken_ || HangupRequested()) return {ReadStatus::Closed, 0};
    pollfd fds[2] = {{inFd_, POLLIN, 0}, {HangupWakeFd(), POLLIN, 0}};
    const int count = fds[1].fd >= 0 ? 2 : 1;
    const int wait = timeoutMs <= 0 ? 0 : static_cast<int>(std::min<int64_t>(timeoutMs, 60'000));
    const int ready = poll(fds, count, wait);
    if (ready < 0) {
      if (errno == EINTR) continue;
      broken_ = true;
      return {ReadStatus::Closed, 0};
    }
    if (ready == 0) return {ReadStatus::Timeout, 0};
    if (count == 2 && (fds[1].revents & POLLIN)) return {ReadStatus::Closed, 0};
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) {
      unsigned char byte = 0;
      const ssize_t n = ::read(inFd_, &byte, 1);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) {
        broken_ = true;
        return {ReadStatus::Closed, 0};
      }
      if (auto b = filter_.Take(byte)) return {ReadStatus::Byte, *b};
      timeoutMs = 0;  // protocol bytes only: look once more without waiting
      continue;
    }
    return {ReadStatus::Timeout, 0};
  }
}

}  // namespace doorkit
