// The caller on an inherited telnet socket: the handle a Windows BBS writes on DOOR32.SYS
// line 2 or passes with -S. The kit starts WinSock itself. Waits block on the socket's event
// and the hang-up event together, so an idle caller costs nothing; a closed or reset socket is
// a hang-up. The socket is handed back to the BBS in blocking mode, as it came.
// WinSock 2 before windows.h, which would otherwise bring in the old WinSock.
// clang-format off
#include <winsock2.h>
#include <windows.h>
// clang-format on

#include <algorithm>
#include <memory>
#include <string>

#include "doorkit/backends.h"
#include "doorkit/hangup.h"
#include "doorkit/hangup_windows.h"
#include "doorkit/input_filter.h"

namespace doorkit {
namespace {

// A caller whose terminal takes nothing for this long has gone: the node is freed.
constexpr int64_t kWriteDeadlineMs = 60'000;

bool StartWinSock() {
  static const bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return started;
}

class SocketConnection final : public Connection {
 public:
  SocketConnection(SOCKET socket, HANDLE event) : socket_(socket), event_(event) {}
  ~SocketConnection() override { Close(); }

  void Write(std::string_view bytes) override {
    AppendTelnetEscaped(bytes, pending_);
    if (pending_.size() >= 8192) Flush();
  }

  void Flush() override { FlushWithin(kWriteDeadlineMs); }

  // Waits at most timeoutMs for the caller to take the output; false (the line lost) when
  // they did not.
  bool FlushWithin(int64_t timeoutMs) override {
    if (broken_) return false;
    if (pending_.empty()) return true;
    std::string out;
    out.swap(pending_);
    SendAll(out, GetTickCount64() + static_cast<ULONGLONG>(std::max<int64_t>(0, timeoutMs)));
    return !broken_;
  }

  ReadResult Read(int64_t timeoutMs) override {
    const ULONGLONG deadline =
        GetTickCount64() + static_cast<ULONGLONG>(std::max<int64_t>(0, timeoutMs));
    while (true) {
      if (broken_ || HangupRequested()) return {ReadStatus::Closed, 0};
      while (next_ < received_.size()) {
        const auto byte = static_cast<uint8_t>(received_[next_++]);
        if (auto b = filter_.Take(byte, static_cast<int64_t>(GetTickCount64())))
          return {ReadStatus::Byte, *b};
      }
      if (!Receive()) return {ReadStatus::Closed, 0};
      if (next_ < received_.size()) continue;
      if (!WaitUntil(deadline)) return {ReadStatus::Timeout, 0};
    }
  }

  // The pause blocks on the socket's event and the hang-up event: a caller who hangs up ends it
  // at once, and what they type meanwhile is kept for Read.
  bool Pause(int64_t ms, Clock& /*clock*/) override {
    constexpr size_t kMaxHeld = 4096;
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(std::max<int64_t>(0, ms));
    while (true) {
      if (broken_ || HangupRequested()) return false;
      // Once enough input waits, the line is left alone until the game reads it.
      if (received_.size() - next_ < kMaxHeld && !Receive()) return false;
      const ULONGLONG now = GetTickCount64();
      if (now >= deadline) return true;
      if (received_.size() - next_ >= kMaxHeld) {
        const DWORD wait = static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, 60'000));
        if (WaitForSingleObject(HangupEvent(), wait) == WAIT_OBJECT_0) return false;
      } else {
        WaitUntil(deadline);
      }
    }
  }

  bool Remote() const override { return true; }

  void Close() override {
    if (socket_ == INVALID_SOCKET) return;
    Flush();
    WSAEventSelect(socket_, nullptr, 0);
    u_long blocking = 0;
    ioctlsocket(socket_, FIONBIO, &blocking);
    closesocket(socket_);
    CloseHandle(event_);
    socket_ = INVALID_SOCKET;
    broken_ = true;
  }

 private:
  // Waits for socket activity or the deadline; false at the deadline. A hang-up is seen by
  // the caller's next look at HangupRequested.
  bool WaitUntil(ULONGLONG deadline) {
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    HANDLE handles[2] = {event_, HangupEvent()};
    const DWORD wait = static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, 60'000));
    const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, wait);
    if (woke == WAIT_OBJECT_0) {
      WSANETWORKEVENTS events;
      WSAEnumNetworkEvents(socket_, event_, &events);  // resets the event
    } else if (woke == WAIT_FAILED) {
      broken_ = true;
    }
    return true;
  }

  // Takes what has arrived onto the bytes not yet read; false (the line lost) when the caller
  // closed or reset the socket.
  bool Receive() {
    char buffer[512];
    const int n = recv(socket_, buffer, sizeof buffer, 0);
    if (n > 0) {
      received_.erase(0, next_);
      next_ = 0;
      received_.append(buffer, static_cast<size_t>(n));
      return true;
    }
    if (n == 0 || WSAGetLastError() != WSAEWOULDBLOCK) broken_ = true;
    return !broken_;
  }

  void SendAll(const std::string& bytes, ULONGLONG deadline) {
    size_t done = 0;
    while (done < bytes.size() && !broken_) {
      const int chunk = static_cast<int>(std::min<size_t>(bytes.size() - done, 1 << 20));
      const int n = send(socket_, bytes.data() + done, chunk, 0);
      if (n > 0) {
        done += static_cast<size_t>(n);
      } else if (WSAGetLastError() != WSAEWOULDBLOCK || HangupRequested() || !WaitUntil(deadline)) {
        broken_ = true;
      }
    }
  }

  SOCKET socket_;
  HANDLE event_;
  bool broken_ = false;
  std::string pending_;
  std::string received_;
  size_t next_ = 0;
  InputFilter filter_{true};
};

}  // namespace

std::unique_ptr<Connection> OpenSocketBackend(int64_t handle) {
  if (handle <= 0 || !StartWinSock()) return nullptr;
  const auto socket = static_cast<SOCKET>(handle);
  // Only a socket will do: SO_TYPE fails on anything else, a file or a console included.
  int type = 0;
  int size = sizeof type;
  if (getsockopt(socket, SOL_SOCKET, SO_TYPE, reinterpret_cast<char*>(&type), &size) != 0) {
    return nullptr;
  }
  SetHandleInformation(reinterpret_cast<HANDLE>(socket), HANDLE_FLAG_INHERIT, 0);
  HANDLE event = WSACreateEvent();
  if (event == WSA_INVALID_EVENT) return nullptr;
  // Makes the socket non-blocking; Close makes it blocking again.
  if (WSAEventSelect(socket, event, FD_READ | FD_WRITE | FD_CLOSE) != 0) {
    WSACloseEvent(event);
    return nullptr;
  }
  return std::make_unique<SocketConnection>(socket, event);
}

}  // namespace doorkit
