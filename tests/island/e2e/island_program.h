#pragma once
// What the island's end-to-end tests share: the built program and the date it keeps.
#include <cstdint>
#include <filesystem>

#include "common/date_stamp.h"
#include "doorkit/clock.h"

namespace island {

inline const std::filesystem::path kIsland = ISLAND_BINARY;

// Today's date stamp as the program computes it.
inline int32_t Today() {
  doorkit::SystemClock clock;
  return common::TodayStamp(clock);
}

}  // namespace island
