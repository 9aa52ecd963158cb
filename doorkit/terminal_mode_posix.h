#pragma once
// Raw mode for a terminal on standard input, restored on every way out of the process.

namespace doorkit {

// Puts standard input into raw mode when it is a terminal; false when it is not one.
bool EnterRawMode();
void RestoreTerminalMode();

}  // namespace doorkit
