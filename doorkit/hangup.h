#pragma once
// Hang-up as BBSes signal it: SIGHUP or SIGTERM wake any wait and end the visit through the
// carrier-lost path; SIGPIPE is ignored so a write to a closed socket is seen as an error.

namespace doorkit {

void InstallHangupHandlers();
// A descriptor that becomes readable once a hang-up signal arrived (-1 when none exists).
int HangupWakeFd();
bool HangupRequested();
// Run at the end of the process and on hang-up (the console's terminal mode, for example).
void AddRestoreAction(void (*action)());
// Runs the restore actions, newest first (InstallHangupHandlers registers it with atexit).
void RunRestoreActions();

}  // namespace doorkit
