/*
 * Checks date arithmetic and the three-day tide cycle that depends on it. Dates are integers of
 * the form yyyymmdd; day numbers count single days, which makes adding a push or finding a tide
 * plain arithmetic. The fixture tests start from a session dated 2026-09-04, and a push shifts
 * both the date and the tide.
 */
#include "island/shell/calendar.h"

#include <gtest/gtest.h>

#include "tests/island/island_bench.h"

namespace island {
namespace {

TEST(IslandCalendar, DayNumbersCountFromTheEndOf1899) {
  EXPECT_EQ(DayNumberOf(2026, 1, 1), 46023);
  EXPECT_EQ(DayNumberOf(2026, 9, 4), 46269);
  EXPECT_EQ(DayNumberOf(1899, 12, 30), 0);
  EXPECT_EQ(DateOfDayNumber(46269), 20260904);
  // 2028 is a leap year, so the day after 29 February is 1 March.
  EXPECT_EQ(DateOfDayNumber(DayNumberOf(2028, 2, 29) + 1), 20280301);
}

TEST(IslandCalendar, ValidDates) {
  EXPECT_TRUE(IsValidDate(20260904));
  EXPECT_TRUE(IsValidDate(20280229));
  EXPECT_FALSE(IsValidDate(20270229));
  EXPECT_FALSE(IsValidDate(20261301));
  // Day 0 and, above, month 13 fail although the numbers are positive; the parts are checked, not
  // just the sign.
  EXPECT_FALSE(IsValidDate(20260900));
  EXPECT_FALSE(IsValidDate(0));
  EXPECT_FALSE(IsValidDate(-20260904));
}

TEST(IslandCalendar, FormatsDates) {
  EXPECT_EQ(FormatIslandDate(20260904), "2026-09-04");
  EXPECT_EQ(FormatIslandDate(0), "--");
  EXPECT_EQ(FormatIslandDate(-5), "--");
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the fixture needs a name other than
// IslandCalendar.
class CalendarTest : public IslandTest {};

TEST_F(CalendarTest, TidesRunLowSlackHighFromTheFourthOfSeptember) {
  const struct {
    int day;
    TTide tide;
    const char* name;
  } cases[] = {{4, kLowTide, "LOW TIDE"},
               {5, kSlackWater, "SLACK WATER"},
               {6, kHighTide, "HIGH TIDE"},
               {7, kLowTide, "LOW TIDE"}};
  for (const auto& c : cases) {
    SetDate(2026, 9, c.day);
    EXPECT_EQ(CurrentTide(session), c.tide) << c.day;
    EXPECT_EQ(TideLongName(CurrentTide(session)), c.name);
  }
}

TEST_F(CalendarTest, APushMovesTheDateAndTheTide) {
  session.PushDays = 1;
  EXPECT_EQ(IslandDate(session), 20260905);
  EXPECT_EQ(FormatIslandDate(IslandDate(session)), "2026-09-05");
  EXPECT_EQ(CurrentTide(session), kSlackWater);
  session.PushDays = 365;
  // No 29 February falls between the two dates, so 365 days land on the same day a year later.
  EXPECT_EQ(IslandDate(session), 20270904);
  EXPECT_EQ(IslandDayNumber(session), 46269 + 365);
}

TEST_F(CalendarTest, OnlyATourHonoursTheChosenTide) {
  session.TideOverride = kHighTide;
  // Outside a tour the override is left unused, and the date alone gives the tide.
  EXPECT_EQ(CurrentTide(session), kLowTide);
  session.TourMode = true;
  EXPECT_EQ(CurrentTide(session), kHighTide);
}

TEST(IslandCalendar, TideNamesAndColours) {
  EXPECT_EQ(TideShortName(kLowTide), "LOW");
  EXPECT_EQ(TideShortName(kSlackWater), "SLACK");
  EXPECT_EQ(TideShortName(kHighTide), "HIGH");
  EXPECT_EQ(TideColour(kLowTide), 11);
  EXPECT_EQ(TideColour(kSlackWater), 14);
  EXPECT_EQ(TideColour(kHighTide), 9);
  EXPECT_EQ(TideAfter(kHighTide, 1), kLowTide);
  // Six days are two full cycles, so the tide comes back to where it began.
  EXPECT_EQ(TideAfter(kLowTide, 6), kLowTide);
}

}  // namespace
}  // namespace island
