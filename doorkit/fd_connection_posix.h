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
  ReadResult Read(int64_t timeoutMs) override;
  bool Remote() const override { return remote_; }

 protected:
  // How the kit's bytes go on the wire; the default sends them as they are.
  virtual void Encode(std::string_view bytes, std::string& out);
  void WriteAll(const std::string& bytes);
  int inFd_, outFd_;
  bool telnet_, remote_;
  bool broken_ = false;
  std::string pending_;
  InputFilter filter_;
};

}  // namespace doorkit
