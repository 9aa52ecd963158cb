#pragma once
// Date stamps: year * 10000 + month * 100 + day of the machine's local date.
#include <cstdint>
#include <string>

#include "doorkit/clock.h"

namespace common {

int32_t TodayStamp(doorkit::Clock& clock);

// "MM/DD/YYYY"; "--/--/----" for a stamp of 0 or less.
std::string FormatDate(int32_t stamp);

}  // namespace common
