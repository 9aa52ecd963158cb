/*
 * Turns the clock's local date into the island's date, day number and tide. IslandNow applies the
 * push, and IslandDate, IslandDayNumber and CurrentTide all build on it, so they move together
 * when PushDays changes. Dates travel either as yyyymmdd, for storing and showing, or as day
 * numbers, for arithmetic; the two civil-date helpers convert between them.
 */
#include "island/shell/calendar.h"

#include <cstdio>

namespace island {

namespace {

// Day number of 1 January 1970 (the civil algorithm below counts from there).
constexpr int32_t kEpochDayNumber = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, which puts the leap day at the very end: January 2026 belongs to
  // year 2025 here.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The month term gives the days before the month: 0 for March, 31 for April, 306 for January.
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February go back to the following civil year, undoing the shift in DaysFromCivil.
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

int32_t DayNumberOf(int year, int month, int day) {
  return static_cast<int32_t>(DaysFromCivil(year, month, day) + kEpochDayNumber);
}

int32_t DateOfDayNumber(int32_t dayNumber) {
  int year = 0, month = 0, day = 0;
  CivilFromDays(int64_t{dayNumber} - kEpochDayNumber, year, month, day);
  return year * 10000 + month * 100 + day;
}

bool IsValidDate(int32_t yyyymmdd) {
  if (yyyymmdd <= 0) return false;
  const int year = yyyymmdd / 10000;
  const int month = yyyymmdd / 100 % 100;
  const int day = yyyymmdd % 100;
  // The month is checked before DaysInMonth uses it as an index. 20240229 passes and 20260229 does
  // not.
  return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// Expects a date that IsValidDate accepts; 20260230 would quietly count as 2 March.
int32_t DayNumberOfDate(int32_t yyyymmdd) {
  return DayNumberOf(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

doorkit::LocalDateTime IslandNow(TSession& s) {
  doorkit::LocalDateTime now = s.clock.LocalNow();
  if (s.PushDays != 0) {
    // Going through the day number carries the push over month and year ends: 31 December 2025 is
    // 46022, and one day more gives 1 January 2026. The time of day stays as the clock gave it.
    const int32_t pushed = DayNumberOf(now.year, now.month, now.day) + s.PushDays;
    CivilFromDays(int64_t{pushed} - kEpochDayNumber, now.year, now.month, now.day);
  }
  return now;
}

int32_t IslandDate(TSession& s) {
  const doorkit::LocalDateTime now = IslandNow(s);
  return now.year * 10000 + now.month * 100 + now.day;
}

int32_t IslandDayNumber(TSession& s) {
  const doorkit::LocalDateTime now = IslandNow(s);
  return DayNumberOf(now.year, now.month, now.day);
}

TTide CurrentTide(TSession& s) {
  // An override outside 0 to 2 falls through to the calendar's tide.
  if (s.TourMode && s.TideOverride >= 0 && s.TideOverride <= 2) {
    return static_cast<TTide>(s.TideOverride);
  }
  const int32_t day = IslandDayNumber(s);
  // 46023, 1 January 2026, divides by 3 and is a low tide. Adding 3 before the second remainder
  // keeps a negative day number in 0 to 2, since % keeps the sign.
  return static_cast<TTide>(((day % 3) + 3) % 3);
}

TTide TideAfter(TTide tide, int days) {
  return static_cast<TTide>(((static_cast<int>(tide) + days) % 3 + 3) % 3);
}

std::string FormatIslandDate(int32_t yyyymmdd) {
  if (yyyymmdd <= 0) return "--";
  char text[32];
  std::snprintf(text, sizeof text, "%.4d-%.2d-%.2d", static_cast<int>(yyyymmdd / 10000),
                static_cast<int>(yyyymmdd / 100 % 100), static_cast<int>(yyyymmdd % 100));
  return text;
}

std::string_view TideLongName(TTide tide) {
  static constexpr std::string_view kNames[] = {"LOW TIDE", "SLACK WATER", "HIGH TIDE"};
  // Indexed by the enum's value without a check, so this table, the short names and the colours
  // must keep the order low, slack, high.
  return kNames[tide];
}

std::string_view TideShortName(TTide tide) {
  static constexpr std::string_view kNames[] = {"LOW", "SLACK", "HIGH"};
  return kNames[tide];
}

int TideColour(TTide tide) {
  static constexpr int kColours[] = {11, 14, 9};
  return kColours[tide];
}

}  // namespace island
