// The sysop's own terminal in local mode: a UTF-8 terminal, so code page 437 is translated
// and music is dropped; row 25 keeps the kit's status line.
#include <sys/ioctl.h>
#include <unistd.h>

#include <memory>

#include "doorkit/backends.h"
#include "doorkit/cp437.h"
#include "doorkit/fd_connection_posix.h"
#include "doorkit/terminal_mode_posix.h"

namespace doorkit {
namespace {

class ConsoleConnection final : public FdConnection {
 public:
  ConsoleConnection() : FdConnection(STDIN_FILENO, STDOUT_FILENO, false, false) {
    EnterRawMode();
    // The status line needs a 25th row; on a terminal of 24 rows the game's screen fills it
    // and the status line is left out rather than drawn over the egg shelf.
    winsize size{};
    const bool sized = ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0;
    statusRow_ = !sized || size.ws_row >= 25;
    // Whatever the terminal showed before is cleared; rows 1-24 scroll, row 25 is the status.
    WriteAll(statusRow_ ? "\x1b[1;24r\x1b[2J\x1b[H" : "\x1b[2J\x1b[H");
  }
  ~ConsoleConnection() override { Close(); }

  void Close() override {
    if (closed_) return;
    closed_ = true;
    Flush();
    // The sysop's terminal is handed back clean: the whole screen scrolls again, plain colours,
    // nothing of the door left on it (the status line neither), and the shell's prompt on a
    // fresh line at the top.
    WriteAll("\x1b[r\x1b[0m\x1b[2J\x1b[H");
    RestoreTerminalMode();
  }

  void SetStatusLine(const std::string& program, const std::string& caller) override {
    status_ = " " + program + "  \xb3 " + caller;
    for (char& c : status_) {
      if (static_cast<unsigned char>(c) < 32) c = '?';
    }
    if (status_.size() > 79) status_.resize(79);
    status_.resize(80, ' ');
    DrawStatus();
  }

  void ScreenCleared() override { DrawStatus(); }

 protected:
  void Encode(std::string_view bytes, std::string& out) override {
    out += outFilter_.Filter(bytes);
  }

 private:
  void DrawStatus() {
    if (status_.empty() || !statusRow_) return;
    std::string line =
        "\x1b"
        "7\x1b[25;1H\x1b[0;30;47m";
    line += Cp437ConsoleFilter().Filter(status_);
    line +=
        "\x1b"
        "8";
    pending_ += line;
  }

  Cp437ConsoleFilter outFilter_;
  std::string status_;
  bool closed_ = false;
  bool statusRow_ = false;
};

}  // namespace

std::unique_ptr<Connection> OpenConsoleBackend() { return std::make_unique<ConsoleConnection>(); }

}  // namespace doorkit
