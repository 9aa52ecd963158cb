#include "common/lock_file.h"

#include <chrono>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

#include "common/lock_file_os.h"

namespace common {

namespace {

namespace os = lock_os;
namespace fs = std::filesystem;

// Tries that follow a change of hands (the file vanished or was removed as stale) come without
// a wait; this many of them in a row means something keeps interfering.
constexpr int kImmediateRetries = 1000;

struct Owner {
  int64_t Pid = 0;
  int64_t Start = 0;
  std::string Host;
};

std::string OwnerLine() {
  const int64_t pid = os::ThisProcess();
  return std::to_string(pid) + " " + std::to_string(os::ProcessStart(pid)) + " " + os::HostName() +
         "\n";
}

// The owner is the file's last line: "<pid> <start time> <host>".
std::optional<Owner> ParseOwner(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  const size_t lineStart = text.find_last_of("\r\n");
  if (lineStart != std::string_view::npos) text.remove_prefix(lineStart + 1);
  std::istringstream line{std::string(text)};
  Owner owner;
  if (!(line >> owner.Pid >> owner.Start >> owner.Host) || owner.Pid <= 0) return std::nullopt;
  return owner;
}

std::string FileName(const LockFile& lock) { return lock.Path.filename().string(); }

[[noreturn]] void Fail(const LockFile& lock, std::string_view what, std::error_code error) {
  throw LockError("cannot " + std::string(what) + " the lock file " + FileName(lock) + ": " +
                  error.message());
}

class OpenFile {
 public:
  OpenFile() = default;
  ~OpenFile() {
    if (handle != os::kNoHandle) os::Close(handle);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  os::Handle handle = os::kNoHandle;
};

// What a waiter saw of a lock that names no owner it can check, and since when (its clock),
// so a file that sits unchanged counts as stale even where the file times cannot be trusted.
struct Seen {
  std::string Text;
  fs::file_time_type Written{};
  int64_t SinceMs = -1;
};

enum class Found { Gone, Live };

// Looks at the lock another process left: Live while its owner may still use it; Gone when it
// vanished or was stale and has been removed (by this waiter, once), so creating it may work.
Found Inspect(const LockFile& lock, doorkit::Clock& clock, Seen& seen, std::string& holder) {
  OpenFile file;
  std::error_code error;
  const os::Probe probe = os::OpenExisting(lock.Path, file.handle, error);
  if (probe == os::Probe::Vanished) return Found::Gone;
  if (probe == os::Probe::Failed) Fail(lock, "open", error);
  const std::string text = os::ReadAll(file.handle);
  const std::optional<Owner> owner = ParseOwner(text);
  holder = owner ? "process " + std::to_string(owner->Pid) + " on " + owner->Host : "";
  if (probe == os::Probe::Busy) return Found::Live;
  if (!os::StillNamed(lock.Path, file.handle)) return Found::Gone;

  bool stale = false;
  if (owner && owner->Host == os::HostName()) {
    // The owner writes its line only once it holds the system lock, which it keeps until it
    // has removed the file: a free lock here means the owner is gone.
    stale = probe == os::Probe::Locked || !os::ProcessRuns(owner->Pid, owner->Start);
  } else {
    std::error_code timeError;
    const fs::file_time_type written = fs::last_write_time(lock.Path, timeError);
    if (seen.SinceMs < 0 || seen.Text != text || seen.Written != written) {
      seen = Seen{text, written, clock.NowMs()};
    }
    const auto age = std::chrono::duration_cast<std::chrono::milliseconds>(
        fs::file_time_type::clock::now() - written);
    stale =
        (!timeError && age.count() >= kLockStaleMs) || clock.NowMs() - seen.SinceMs >= kLockStaleMs;
  }
  if (!stale) return Found::Live;
  // This waiter holds the stale file's system lock and has checked that the path still names
  // it, so no other waiter can remove it too, nor can this remove a newer lock.
  if (const std::error_code removeError = os::Remove(lock.Path, file.handle)) {
    Fail(lock, "remove the stale", removeError);
  }
  seen = Seen{};
  return Found::Gone;
}

}  // namespace

void AcquireLock(LockFile& lock, doorkit::Clock& clock) {
  if (lock.Held()) return;
  const std::string text = lock.Content + OwnerLine();
  Seen seen;
  std::string holder;
  int waits = 0;
  int retries = 0;
  for (;;) {
    std::error_code error;
    const os::Handle handle = os::CreateLocked(lock.Path, error);
    if (handle != os::kNoHandle) {
      // A waiter may have taken the new file for a stale one before its system lock was on.
      if (os::StillNamed(lock.Path, handle)) {
        // Best effort: on a full disk the empty file still locks (its owner is judged by age).
        os::WriteAll(handle, text);
        lock.Handle = handle;
        return;
      }
      os::Close(handle);
    } else if (error != std::errc::file_exists) {
      Fail(lock, "create", error);
    } else if (Inspect(lock, clock, seen, holder) == Found::Live) {
      if (waits == kLockAttempts) {
        throw LockError("the lock file " + FileName(lock) + " is still held" +
                        (holder.empty() ? std::string() : " by " + holder) + " after " +
                        std::to_string(kLockAttempts * kLockRetryMs / 1000) + " seconds");
      }
      // The sysop's log shows why a visit stands still, and the tests see the wait begin.
      if (waits == 0) {
        clock.NoteWait("waiting for the lock file " + FileName(lock) +
                       (holder.empty() ? std::string() : ", held by " + holder));
      }
      ++waits;
      clock.SleepMs(kLockRetryMs);
      continue;
    }
    if (++retries > kImmediateRetries) {
      throw LockError("the lock file " + FileName(lock) + " keeps changing hands");
    }
  }
}

void ReleaseLock(LockFile& lock) noexcept {
  if (!lock.Held()) return;
  // Removed while still locked, so no waiter can take it for a stale one meanwhile.
  if (os::StillNamed(lock.Path, lock.Handle)) os::Remove(lock.Path, lock.Handle);
  os::Close(lock.Handle);
  lock.Handle = os::kNoHandle;
}

LockGuard::LockGuard(std::filesystem::path path, doorkit::Clock& clock, std::string content)
    : lock_{std::move(path), std::move(content)} {
  AcquireLock(lock_, clock);
}

}  // namespace common
