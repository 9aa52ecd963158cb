#include "doorkit/fd_connection_posix.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "doorkit/hangup.h"

namespace doorkit {
namespace {

int64_t MonotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FdConnection::FdConnection(int inFd, int outFd, bool telnet, bool remote)
    : inFd_(inFd), outFd_(outFd), telnet_(telnet), remote_(remote), filter_(telnet) {
  struct stat st {};
  socket_ = outFd >= 0 && fstat(outFd, &st) == 0 && S_ISSOCK(st.st_mode);
}

void FdConnection::Encode(std::string_view bytes, std::string& out) {
  if (telnet_) AppendTelnetEscaped(bytes, out);
  else out.append(bytes);
}

void FdConnection::Write(std::string_view bytes) {
  if (broken_) return;
  Encode(bytes, pending_);
  if (pending_.size() >= 8192) SendReady();
}

namespace {

// One write that never blocks: a socket is sent to without waiting; other descriptors (a
// terminal, a pipe) get at most a small chunk once poll() said there is room.
ssize_t WriteSome(int fd, const char* data, size_t size, bool socket) {
  if (socket) return ::send(fd, data, size, MSG_DONTWAIT | MSG_NOSIGNAL);
  return ::write(fd, data, std::min<size_t>(size, 512));
}

}  // namespace

bool FdConnection::WriteAll(const std::string& bytes, int64_t timeoutMs) {
  const int64_t deadline = MonotonicMs() + std::max<int64_t>(timeoutMs, 0);
  size_t done = 0;
  while (done < bytes.size() && !broken_) {
    pollfd room{outFd_, POLLOUT, 0};
    const int now = poll(&room, 1, 0);
    if (now < 0 && errno != EINTR) break;
    if (now > 0 && (room.revents & POLLOUT)) {
      const ssize_t n = WriteSome(outFd_, bytes.data() + done, bytes.size() - done, socket_);
      if (n > 0) {
        done += static_cast<size_t>(n);
        continue;
      }
      if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
      break;
    }
    if (now > 0 && (room.revents & (POLLERR | POLLNVAL))) break;
    // No room: the caller is not reading. Wait for room, a hang-up or the deadline.
    if (HangupRequested()) break;
    const int64_t left = deadline - MonotonicMs();
    if (left <= 0) break;
    pollfd fds[2] = {{outFd_, POLLOUT, 0}, {HangupWakeFd(), POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(std::min<int64_t>(left, 60'000))) < 0 && errno != EINTR) {
      break;
    }
  }
  if (done < bytes.size()) {
    broken_ = true;
    pending_.clear();
    return false;
  }
  return true;
}

void FdConnection::SendReady() {
  size_t done = 0;
  while (done < pending_.size() && !broken_) {
    pollfd p{outFd_, POLLOUT, 0};
    if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLOUT)) break;
    const ssize_t n = WriteSome(outFd_, pending_.data() + done, pending_.size() - done, socket_);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  pending_.erase(0, done);
}

// On one descriptor (a socket, a terminal) the end of input is the caller gone. Standard input
// may end while standard output still reaches the caller: what the game draws then still goes.
void FdConnection::InputEnded() {
  if (inFd_ == outFd_) broken_ = true;
  else inputEnded_ = true;
}

void FdConnection::Flush() { FlushWithin(kStallLimitMs); }

bool FdConnection::FlushWithin(int64_t timeoutMs) {
  if (broken_) return false;
  if (pending_.empty()) return true;
  std::string out;
  out.swap(pending_);
  return WriteAll(out, timeoutMs);
}

// The real clock is the OS's: the pause is a poll() on the line and the hang-up pipe.
bool FdConnection::Pause(int64_t ms, Clock& /*clock*/) {
  constexpr size_t kMaxHeld = 4096;
  const int64_t deadline = MonotonicMs() + std::max<int64_t>(ms, 0);
  while (true) {
    if (broken_ || inputEnded_ || HangupRequested()) return false;
    const int64_t left = deadline - MonotonicMs();
    if (left <= 0) return true;
    pollfd fds[2] = {{HangupWakeFd(), POLLIN, 0}, {inFd_, POLLIN, 0}};
    // Once enough input waits, the line is left alone until the game reads it.
    const nfds_t count = held_.size() < kMaxHeld && inFd_ >= 0 ? 2 : 1;
    const int ready = poll(fds, count, static_cast<int>(std::min<int64_t>(left, 60'000)));
    if (ready < 0 && errno != EINTR) return true;
    if (ready <= 0) continue;
    if (fds[0].revents & POLLIN) return false;
    if (count == 2 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) {
      char buffer[256];
      const ssize_t n = ::read(inFd_, buffer, sizeof buffer);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) {
        InputEnded();
        return false;
      }
      held_.append(buffer, static_cast<size_t>(n));
    }
  }
}

ReadResult FdConnection::Read(int64_t timeoutMs) {
  while (!held_.empty()) {
    const auto byte = static_cast<uint8_t>(held_.front());
    held_.erase(0, 1);
    if (auto b = filter_.Take(byte, MonotonicMs())) return {ReadStatus::Byte, *b};
  }
  while (true) {
    if (broken_ || inputEnded_ || HangupRequested()) return {ReadStatus::Closed, 0};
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
        InputEnded();
        return {ReadStatus::Closed, 0};
      }
      if (auto b = filter_.Take(byte, MonotonicMs())) return {ReadStatus::Byte, *b};
      timeoutMs = 0;  // protocol bytes only: look once more without waiting
      continue;
    }
    return {ReadStatus::Timeout, 0};
  }
}

}  // namespace doorkit
