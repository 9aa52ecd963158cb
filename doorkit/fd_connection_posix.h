#pragma once
// Shared POSIX plumbing of the socket, stdio and console backends: buffered output to one
// descriptor, input from another with poll() deadlines, hang-up signals as a closed line.
#include <string>

#include "doorkit/connection.h"
#include "doorkit/input_filter.h"

namespace doorkit {

class FdConnection : public Connection {
 public:
  FdConnection(int inFd, int outFd, bool telnet, bool remote);
  void Write(std::string_view bytes) override;
  void Flush() override;
  bool FlushWithin(int64_t timeoutMs) override;
  ReadResult Read(int64_t timeoutMs) override;
  bool Pause(int64_t ms, Clock& clock) override;
  bool Remote() const override { return remote_; }

 protected:
  // How the kit's bytes go on the wire; the default sends them as they are.
  virtual void Encode(std::string_view bytes, std::string& out);
  // Sends the bytes, waiting at most timeoutMs in all for room on the line (a hang-up ends the
  // wait); false, and the line lost, when they could not all go.
  bool WriteAll(const std::string& bytes, int64_t timeoutMs = kStallLimitMs);
  // Sends what the line takes at once, without waiting.
  void SendReady();
  // Input read its end: the caller counts as gone; output stops too unless it has its own line.
  void InputEnded();
  static constexpr int64_t kStallLimitMs = 60'000;
  int inFd_, outFd_;
  bool telnet_, remote_;
  bool broken_ = false;      // the line is lost: nothing more is read or written
  bool inputEnded_ = false;  // input alone reached its end
  bool socket_ = false;
  std::string pending_;
  std::string held_;  // input that arrived during a pause, not yet filtered
  InputFilter filter_;
};

}  // namespace doorkit
