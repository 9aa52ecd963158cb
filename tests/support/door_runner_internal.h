#pragma once
// What the door runner's portable part and its platform parts share.
#include <chrono>
#include <filesystem>

namespace testsupport {

using Clock = std::chrono::steady_clock;

// A fresh directory under the system's temporary directory.
std::filesystem::path MakeTempDir();
// Milliseconds until the deadline, 0 once it has passed.
int RemainingMs(Clock::time_point deadline);

}  // namespace testsupport
