#pragma once
// What the door runner's portable part and its platform parts share.
#include <chrono>
#include <cstdint>
#include <filesystem>

#include "tests/support/door_runner.h"

namespace testsupport {

using Clock = std::chrono::steady_clock;

// A fresh directory under the system's temporary directory.
std::filesystem::path MakeTempDir();
// Milliseconds until the deadline, 0 once it has passed.
int RemainingMs(Clock::time_point deadline);
// What SetInProcessFallback registered for the program (empty when nothing was).
InProcessDoor InProcessFallback(const std::filesystem::path& program);
// A connected pair of stream sockets of this process (neither inheritable); a send buffer of
// the door's end that bounds what may be in flight when sendBufferBytes > 0.
void OpenSocketPair(int64_t& mine, int64_t& doors, int sendBufferBytes);

}  // namespace testsupport
