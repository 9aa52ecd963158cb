#pragma once
// The lock file that serialises the nodes' accesses to a season's data files.
//
// Whoever creates the file exclusively holds the lock, keeps it open (with the operating
// system's lock on it) and is the only one who deletes it. The file holds the season's content
// line, if any ("lock" in Seasons Two and Three), then the owner: "<pid> <start time> <host>".
// A lock left behind is stale when its owner on this machine no longer holds it (the process
// died), or when it names no owner this machine can check and is older than a few seconds; a
// waiter removes a stale lock once, safely, and retries the exclusive create. A live owner is
// never broken, however long it holds the lock.
//
// When the lock cannot be had, AcquireLock and LockGuard throw LockError and nothing is
// accessed: at once when the file cannot be created for any reason but "it exists" (a
// read-only directory, a directory of that name), after 50 waits 100 ms apart while another
// node holds it. A caller must let the error end its file access (a LockGuard declared before
// the file's RecordFile guarantees that) and turn it into the season's file-error message; the
// message names the lock file and the reason, a line for the sysop. The first wait is noted
// on the clock (Clock::NoteWait: the sysop's log during a visit), naming the file and holder.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "doorkit/clock.h"

namespace common {

inline constexpr int kLockAttempts = 50;
inline constexpr int64_t kLockRetryMs = 100;
// A lock naming no owner this machine can check is stale once it is this old (by the file's
// time, or by how long a waiter has seen it sit unchanged): about five seconds, once.
inline constexpr int64_t kLockStaleMs = 4500;

// The lock could not be had; what() names the file and the reason.
class LockError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LockFile {
  std::filesystem::path Path;
  std::string Content;        // the file's first line(s): empty in Season One, "lock\n" later
  std::intptr_t Handle = -1;  // the open file while this process holds the lock

  bool Held() const { return Handle != -1; }
};

// Takes the lock or throws LockError (see above). Nothing happens when it is already held.
void AcquireLock(LockFile& lock, doorkit::Clock& clock);

// Deletes the file and closes it, only when this process holds the lock.
void ReleaseLock(LockFile& lock) noexcept;

// Holds the lock for one scope, so every path out of a file access (errors too) releases it.
// The constructor throws LockError when the lock cannot be had.
class LockGuard {
 public:
  LockGuard(std::filesystem::path path, doorkit::Clock& clock, std::string content = {});
  ~LockGuard() { ReleaseLock(lock_); }
  LockGuard(const LockGuard&) = delete;
  LockGuard& operator=(const LockGuard&) = delete;

  bool Held() const { return lock_.Held(); }  // always true for a constructed guard

 private:
  LockFile lock_;
};

}  // namespace common
