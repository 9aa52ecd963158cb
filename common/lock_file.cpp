#include "common/lock_file.h"

#include <system_error>

#include "common/exclusive_file.h"

namespace common {

bool AcquireLock(LockFile& lock, doorkit::Clock& clock) {
  if (lock.Handle != nullptr) return true;
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    // Fails while the file exists, so exactly one node can create it.
    lock.Handle = CreateExclusive(lock.Path);
    if (lock.Handle != nullptr) {
      if (!lock.Content.empty()) {
        std::fwrite(lock.Content.data(), 1, lock.Content.size(), lock.Handle);
        std::fflush(lock.Handle);
      }
      return true;
    }
    clock.SleepMs(kLockRetryMs);
  }
  return true;
}

void ReleaseLock(LockFile& lock) noexcept {
  if (lock.Handle != nullptr) {
    std::fclose(lock.Handle);
    lock.Handle = nullptr;
  }
  std::error_code ignored;
  std::filesystem::remove(lock.Path, ignored);
}

LockGuard::LockGuard(std::filesystem::path path, doorkit::Clock& clock, std::string content)
    : lock_{std::move(path), std::move(content), nullptr} {
  AcquireLock(lock_, clock);
}

}  // namespace common
