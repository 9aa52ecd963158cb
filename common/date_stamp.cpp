/*
 * Packs the clock's local date into one integer whose numeric order is date order, and unpacks it
 * as text.
 */
#include "common/date_stamp.h"

#include <cstdio>

namespace common {

int32_t TodayStamp(doorkit::Clock& clock) {
  const doorkit::LocalDateTime now = clock.LocalNow();
  return now.year * 10000 + now.month * 100 + now.day;
}

std::string FormatDate(int32_t stamp) {
  if (stamp <= 0) return "--/--/----";
  char text[32];
  // Dividing by 100 drops the day; the remainder then keeps the month.
  std::snprintf(text, sizeof text, "%.2d/%.2d/%.4d", static_cast<int>(stamp / 100 % 100),
                static_cast<int>(stamp % 100), static_cast<int>(stamp / 10000));
  return text;
}

}  // namespace common
