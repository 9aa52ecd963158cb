/*
 * Checks day stamps, numbers built as year * 10000 + month * 100 + day, from the clock's local
 * date and back to month/day/year text. Zero and negative stamps print as dashes, while 101 still
 * prints as 01/01/0000.
 */
#include "common/date_stamp.h"

#include <gtest/gtest.h>

#include "tests/common/file_test_support.h"
#include "tests/support/virtual_clock.h"

namespace common {
namespace {

TEST(DateStampTest, TodayFromLocalDate) {
  testsupport::VirtualClock clock;
  clock.SetLocalNow({2026, 12, 31, 23, 59, 59});
  EXPECT_EQ(TodayStamp(clock), 20261231);
  clock.SetLocalNow({2027, 1, 1, 0, 0, 0});
  EXPECT_EQ(TodayStamp(clock), 20270101);
}

TEST(DateStampTest, Format) {
  const std::pair<int32_t, std::string_view> cases[] = {
      {0, "--/--/----"},        {-20260806, "--/--/----"}, {20261231, "12/31/2026"},
      {20260806, "08/06/2026"}, {101, "01/01/0000"},
  };
  for (const auto& [stamp, text] : cases) EXPECT_EQ(FormatDate(stamp), text) << stamp;
}

}  // namespace
}  // namespace common
