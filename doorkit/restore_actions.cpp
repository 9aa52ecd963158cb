/*
 * Keeps up to four undo functions in a fixed table and runs them newest first, so later changes
 * are undone before earlier ones.
 */
#include <atomic>

#include "doorkit/hangup.h"

namespace doorkit {
namespace {

constexpr int kMaxRestore = 4;
void (*restoreActions[kMaxRestore])() = {};
std::atomic<int> restoreCount{0};

}  // namespace

void RunRestoreActions() {
  for (int i = restoreCount.load() - 1; i >= 0; --i) {
    if (restoreActions[i]) restoreActions[i]();
  }
}

void AddRestoreAction(void (*action)()) {
  const int i = restoreCount.load();
  if (i < kMaxRestore) {
    restoreActions[i] = action;
    // Raised only after the slot is filled, so the count never covers an unwritten slot.
    restoreCount.store(i + 1);
  }
}

}  // namespace doorkit
