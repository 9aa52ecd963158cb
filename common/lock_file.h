#pragma once
// The lock file that serialises the nodes' accesses to a season's data files. Whoever creates
// the file holds the lock; a stale file is waited out (about five seconds) and then removed.
#include <cstdio>
#include <filesystem>
#include <string>

#include "doorkit/clock.h"

namespace common {

inline constexpr int kLockAttempts = 50;
inline constexpr int64_t kLockRetryMs = 100;

struct LockFile {
  std::filesystem::path Path;
  std::string Content;          // written on creation: empty in Season One, "lock\n" later
  std::FILE* Handle = nullptr;  // open while this process holds the lock
};

// Up to 50 tries, 100 ms apart, to create the file exclusively; then goes ahead without it.
// Always true: callers proceed in every case (lock.Handle tells whether it was obtained).
bool AcquireLock(LockFile& lock, doorkit::Clock& clock);

// Closes the file if held, then deletes it whether or not this process created it.
void ReleaseLock(LockFile& lock) noexcept;

// Holds the lock for one scope, so every path out of a file access (errors too) releases it.
class LockGuard {
 public:
  LockGuard(std::filesystem::path path, doorkit::Clock& clock, std::string content = {});
  ~LockGuard() { ReleaseLock(lock_); }
  LockGuard(const LockGuard&) = delete;
  LockGuard& operator=(const LockGuard&) = delete;

  bool Held() const { return lock_.Handle != nullptr; }

 private:
  LockFile lock_;
};

}  // namespace common
