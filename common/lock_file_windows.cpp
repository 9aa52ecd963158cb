// The lock file's system calls on Windows: exclusive create, a byte-range lock far past the
// content (so readers are never refused), file identity by volume and file index, removal by
// renaming the open file away first (a deleted file keeps its name while anyone has it open).
#include <windows.h>

#include <string>

#include "common/lock_file_os.h"

namespace common::lock_os {

namespace {

HANDLE Win(Handle handle) { return reinterpret_cast<HANDLE>(handle); }
Handle Ours(HANDLE handle) { return reinterpret_cast<Handle>(handle); }

// Call this straight after the failing call, since a later system call may overwrite the thread's
// error code.
std::error_code LastError() { return {static_cast<int>(GetLastError()), std::system_category()}; }

// Every open of the lock file shares all access, delete included; otherwise a waiter looking at
// the file would block its owner's rename and removal.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The locked byte lies far past any content.
bool LockByte(HANDLE file, DWORD flags) {
  // The offset is 0x7FFFFFFF00000000. Windows enforces byte-range locks against reads as well, so
  // a locked byte within the text would keep waiters from reading the owner's line.
  OVERLAPPED at{};
  at.OffsetHigh = 0x7FFFFFFF;
  return LockFileEx(file, flags, 0, 1, 0, &at) != 0;
}

// A file index is unique only within its volume, so the serial number has to match too.
bool SameFile(HANDLE a, HANDLE b) {
  BY_HANDLE_FILE_INFORMATION x{}, y{};
  return GetFileInformationByHandle(a, &x) && GetFileInformationByHandle(b, &y) &&
         x.dwVolumeSerialNumber == y.dwVolumeSerialNumber && x.nFileIndexHigh == y.nFileIndexHigh &&
         x.nFileIndexLow == y.nFileIndexLow;
}

}  // namespace

Handle CreateLocked(const std::filesystem::path& path, std::error_code& error) {
  // DELETE access is asked for now because Remove later renames and deletes through this same
  // handle.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll,
                                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    // AcquireLock goes on to inspect the existing lock only on file_exists; any other code ends
    // the attempt with a LockError.
    error = code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS
                ? std::make_error_code(std::errc::file_exists)
                : std::error_code(static_cast<int>(code), std::system_category());
    return kNoHandle;
  }
  // Without LOCKFILE_FAIL_IMMEDIATELY this call waits until a process probing the new file lets go
  // of the byte.
  if (!LockByte(file, LOCKFILE_EXCLUSIVE_LOCK)) {
    error = LastError();
    CloseHandle(file);
    DeleteFileW(path.c_str());
    return kNoHandle;
  }
  return Ours(file);
}

Probe OpenExisting(const std::filesystem::path& path, Handle& handle, std::error_code& error) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | DELETE, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND) return Probe::Vanished;
    error = std::error_code(static_cast<int>(code), std::system_category());
    return Probe::Failed;
  }
  // Only a regular disk file is a lock: a named pipe, a device or a directory is refused.
  FILE_BASIC_INFO basic{};
  if (GetFileType(file) != FILE_TYPE_DISK ||
      !GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) ||
      (basic.FileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    CloseHandle(file);
    error = std::make_error_code(std::errc::invalid_argument);
    return Probe::Failed;
  }
  // Set before the lock is tried, so the handle is open after Busy as well and Inspect can read
  // the holder's name from it. The caller closes it.
  handle = Ours(file);
  if (LockByte(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY)) return Probe::Locked;
  if (GetLastError() == ERROR_LOCK_VIOLATION || GetLastError() == ERROR_IO_PENDING) {
    return Probe::Busy;
  }
  // Any other refusal is taken as a file system without such locks; Inspect then judges the owner
  // by its process or by the file's age.
  return Probe::Unlockable;
}

bool StillNamed(const std::filesystem::path& path, Handle handle) {
  // Zero access rights are enough to query the file's identity without reading or writing it.
  const HANDLE named = CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
  // A path that cannot be opened counts as no longer naming the file, whatever the reason.
  if (named == INVALID_HANDLE_VALUE) return false;
  const bool same = SameFile(named, Win(handle));
  CloseHandle(named);
  return same;
}

std::error_code Remove(const std::filesystem::path& path, Handle handle) {
  // A unique name beside it, so the lock's own name is free the moment this returns.
  const std::wstring away = std::filesystem::absolute(path).wstring() + L"." +
                            std::to_wstring(GetCurrentProcessId()) + L"." +
                            std::to_wstring(GetTickCount64()) + L".old";
  // The structure ends in a variable-length name, so the buffer is sized in wide characters for
  // the header, the name and a final zero.
  std::wstring info(sizeof(FILE_RENAME_INFO) / sizeof(wchar_t) + away.size() + 1, L'\0');
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(info.data());
  rename->ReplaceIfExists = FALSE;
  rename->RootDirectory = nullptr;
  // This length is in bytes, not characters: a name of 40 characters gives 80.
  rename->FileNameLength = static_cast<DWORD>(away.size() * sizeof(wchar_t));
  away.copy(rename->FileName, away.size());
  // The rename works on the open handle, not the path, so it moves the very file that was checked.
  if (!SetFileInformationByHandle(Win(handle), FileRenameInfo, rename,
                                  static_cast<DWORD>(info.size() * sizeof(wchar_t)))) {
    return LastError();
  }
  FILE_DISPOSITION_INFO dispose{};
  dispose.DeleteFile = TRUE;
  // The result is ignored because the rename has already freed the lock's name. The renamed file
  // disappears once its last handle is closed.
  SetFileInformationByHandle(Win(handle), FileDispositionInfo, &dispose, sizeof dispose);
  return {};
}

std::string ReadAll(Handle handle) {
  std::string text;
  char buffer[512];
  OVERLAPPED at{};
  DWORD got = 0;
  // The offset is passed explicitly, so reading starts at byte 0 wherever the file pointer stands.
  // Eight full reads reach the 4096 limit, which bounds the work on an oversized file.
  while (text.size() < 4096 && ReadFile(Win(handle), buffer, sizeof buffer, &got, &at) && got > 0) {
    text.append(buffer, got);
    at.Offset += got;
  }
  return text;
}

bool WriteAll(Handle handle, std::string_view text) {
  OVERLAPPED at{};
  DWORD put = 0;
  return WriteFile(Win(handle), text.data(), static_cast<DWORD>(text.size()), &put, &at) &&
         put == text.size();
}

void Close(Handle handle) noexcept { CloseHandle(Win(handle)); }

int64_t ThisProcess() { return static_cast<int64_t>(GetCurrentProcessId()); }

int64_t ProcessStart(int64_t pid) {
  const HANDLE process =
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  if (process == nullptr) return 0;
  FILETIME created{}, exited{}, kernel{}, user{};
  int64_t start = 0;
  if (GetProcessTimes(process, &created, &exited, &kernel, &user)) {
    // The two 32-bit halves form one 64-bit count, which is written to the owner line and later
    // compared for equality only.
    start = (static_cast<int64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
  }
  CloseHandle(process);
  return start;
}

std::string HostName() {
  char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  // Holds the buffer's capacity going in and the name's length, without the final zero, coming
  // out.
  DWORD size = sizeof name;
  if (!GetComputerNameA(name, &size) || size == 0) return "localhost";
  std::string host(name, size);
  for (char& c : host) {
    // ParseOwner reads the host as one blank-separated word, so "MY PC" has to be written as
    // "MY_PC".
    if (static_cast<unsigned char>(c) <= ' ') c = '_';
  }
  return host;
}

bool ProcessRuns(int64_t pid, int64_t start) {
  const HANDLE process =
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  // Access denied proves that a process with this id exists, so it counts as running although its
  // start time cannot be compared.
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD code = 0;
  // An exited process can still be opened while somebody holds a handle to it, so the exit code is
  // checked too.
  const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  const int64_t now = ProcessStart(pid);
  // A differing start time means the id now belongs to another process.
  return running && (start == 0 || now == 0 || now == start);
}

}  // namespace common::lock_os
