#pragma once
// What the lock file needs of the operating system; one backend file per platform
// (lock_file_posix.cpp, lock_file_windows.cpp).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace common::lock_os {

using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

// Creates the file exclusively (std::errc::file_exists when the path exists) and takes the
// system lock on the open file, waiting the moment a process looking at it may hold it.
Handle CreateLocked(const std::filesystem::path& path, std::error_code& error);

enum class Probe {
  Vanished,    // the file is gone
  Busy,        // another process holds its system lock: a live owner
  Locked,      // this process now holds the system lock of the open file
  Unlockable,  // open, but the file system keeps no such locks
  Failed,      // it cannot be opened (error tells why)
};
// Opens an existing lock file and tries its system lock without waiting. handle is open after
// Locked and Unlockable.
Probe OpenExisting(const std::filesystem::path& path, Handle& handle, std::error_code& error);

// The path still names the open file: nobody removed or replaced it.
bool StillNamed(const std::filesystem::path& path, Handle handle);

// Removes the open file, which the path names and this process has locked, from the directory.
// (Windows renames it away first, so its name is free at once while it is still open.)
std::error_code Remove(const std::filesystem::path& path, Handle handle);

// The whole content of the open file (a lock file holds a line or two).
std::string ReadAll(Handle handle);
// Writes text at the start of the open file; false on failure.
bool WriteAll(Handle handle, std::string_view text);
void Close(Handle handle) noexcept;

// This process's id, and a process's start time in the system's own units (0 when unknown):
// together they name one process even after its id is reused.
int64_t ThisProcess();
int64_t ProcessStart(int64_t pid);
// The machine's name, so a lock is judged by its process only on the machine that wrote it.
std::string HostName();
// For file systems without locks: the process still runs (an unknown start time matches).
bool ProcessRuns(int64_t pid, int64_t start);

}  // namespace common::lock_os
