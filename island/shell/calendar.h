#pragma once
// The island calendar: the local date pushed forward by the sysop's jamb3.psh, the island day
// number and the day's tide. Every Season Three rule asks here for the date, never the clock.
#include <cstdint>
#include <string>
#include <string_view>

#include "doorkit/clock.h"
#include "island/session.h"

namespace island {

enum TTide : int { kLowTide = 0, kSlackWater = 1, kHighTide = 2 };

// Days from 30 December 1899 to the given date (1 January 2026 is 46023).
int32_t DayNumberOf(int year, int month, int day);
// The date of a day number, as yyyymmdd.
int32_t DateOfDayNumber(int32_t dayNumber);
// True for a yyyymmdd number naming a real calendar date.
bool IsValidDate(int32_t yyyymmdd);
// The day number of a valid yyyymmdd date.
int32_t DayNumberOfDate(int32_t yyyymmdd);

// The local date and time plus PushDays whole days.
doorkit::LocalDateTime IslandNow(TSession& s);
// IslandNow's date as yyyymmdd: every date Season Three stores.
int32_t IslandDate(TSession& s);
int32_t IslandDayNumber(TSession& s);
// The day number mod 3 (low, slack, high); tour mode's TideOverride replaces it.
TTide CurrentTide(TSession& s);
// The tide d days after the given one.
TTide TideAfter(TTide tide, int days);

// "2026-09-04"; "--" for 0 or a negative number.
std::string FormatIslandDate(int32_t yyyymmdd);

std::string_view TideLongName(TTide tide);   // "LOW TIDE", "SLACK WATER", "HIGH TIDE"
std::string_view TideShortName(TTide tide);  // "LOW", "SLACK", "HIGH"
int TideColour(TTide tide);                  // 11, 14, 9

}  // namespace island
