#pragma once
// The Windows side of hang-up: Ctrl+C, Ctrl+Break, closing the console window and
// shut-down set one event that every wait of the Windows backends includes.
#include <windows.h>

namespace doorkit {

// A manual-reset event set once the visit must end (never null after InstallHangupHandlers).
HANDLE HangupEvent();

}  // namespace doorkit
