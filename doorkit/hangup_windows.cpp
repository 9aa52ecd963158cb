#include "doorkit/hangup_windows.h"

#include <atomic>
#include <cstdlib>

#include "doorkit/hangup.h"

namespace doorkit {
namespace {

std::atomic<bool> hangup{false};

// Runs on a thread of its own. Windows ends the process as soon as the handler returns from a
// close or shut-down, so it waits there while the visit ends and exits the process. A log-off
// reaches only processes of a service (a BBS running as one) and is any user's log-off: the
// visit goes on.
BOOL WINAPI OnControl(DWORD type) {
  if (type == CTRL_LOGOFF_EVENT) return TRUE;
  hangup = true;
  SetEvent(HangupEvent());
  if (type == CTRL_CLOSE_EVENT || type == CTRL_SHUTDOWN_EVENT) Sleep(4500);
  return TRUE;
}

}  // namespace

HANDLE HangupEvent() {
  static const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  return event;
}

void InstallHangupHandlers() {
  HangupEvent();
  static bool registered = false;
  if (!registered) {
    registered = true;
    SetConsoleCtrlHandler(OnControl, TRUE);
    std::atexit(RunRestoreActions);
  }
}

int HangupWakeFd() { return -1; }

bool HangupRequested() { return hangup.load(); }

}  // namespace doorkit
