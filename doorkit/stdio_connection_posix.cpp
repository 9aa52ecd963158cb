// The caller on standard input and output (-X): usually a pseudo-terminal the BBS made.
#include <unistd.h>

#include <memory>

#include "doorkit/backends.h"
#include "doorkit/fd_connection_posix.h"
#include "doorkit/terminal_mode_posix.h"

namespace doorkit {
namespace {

class StdioConnection final : public FdConnection {
 public:
  StdioConnection() : FdConnection(STDIN_FILENO, STDOUT_FILENO, false, true) { EnterRawMode(); }
  ~StdioConnection() override { Close(); }
  void Close() override {
    Flush();
    RestoreTerminalMode();
  }
};

}  // namespace

std::unique_ptr<Connection> OpenStdioBackend() { return std::make_unique<StdioConnection>(); }

}  // namespace doorkit
