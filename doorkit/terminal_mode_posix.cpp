/*
 * Switches the terminal on standard input to raw mode and back: EnterRawMode saves the settings it
 * finds and registers RestoreTerminalMode, which puts them back once per switch, guarded by the
 * shared active flag.
 */
#include "doorkit/terminal_mode_posix.h"

#include <termios.h>
#include <unistd.h>

#include "doorkit/hangup.h"

namespace doorkit {
namespace {
termios saved{};
bool active = false;
}  // namespace

void RestoreTerminalMode() {
  if (active) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    active = false;
  }
}

bool EnterRawMode() {
  if (!isatty(STDIN_FILENO)) return false;
  // Stops before the settings are read again, which would save the raw ones as those to restore.
  if (active) return true;
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return false;
  termios raw = saved;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                        ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  // A read waits for one byte, with no timer.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) != 0) return false;
  active = true;
  AddRestoreAction(RestoreTerminalMode);
  return true;
}

}  // namespace doorkit
