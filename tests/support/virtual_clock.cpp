/*
 * Keeps a millisecond counter that moves only when told to, and derives the local date and time
 * from it. SetLocalNow stores a base in seconds together with the counter's value at that moment;
 * LocalNow adds the whole seconds passed since, and the calendar functions convert both ways.
 */
#include "tests/support/virtual_clock.h"

namespace testsupport {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years run from March here, so the leap day comes last. 6 August 2026 gives era 5, yoe 26, doy
  // 158 and doe 9654, hence day 20671.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Rounds down where plain division rounds towards zero: one second before 1970 is day -1 at
// 23:59:59, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t LocalToSeconds(const doorkit::LocalDateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

doorkit::LocalDateTime SecondsToLocal(int64_t seconds) {
  int64_t z = FloorDiv(seconds, 86400);
  const int64_t secondOfDay = seconds - z * 86400;
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2));
  return {year,
          month,
          day,
          static_cast<int>(secondOfDay / 3600),
          static_cast<int>(secondOfDay / 60 % 60),
          static_cast<int>(secondOfDay % 60)};
}

VirtualClock::VirtualClock(int64_t startMs)
    : nowMs_(startMs), localSetAtMs_(startMs), localBaseSeconds_(LocalToSeconds(kStartLocal)) {}

void VirtualClock::SleepMs(int64_t ms) {
  // Zero and negative sleeps count as calls but move no time.
  ++sleepCount_;
  if (ms <= 0) return;
  sleptMs_ += ms;
  nowMs_ += ms;
}

doorkit::LocalDateTime VirtualClock::LocalNow() {
  return SecondsToLocal(localBaseSeconds_ + FloorDiv(nowMs_ - localSetAtMs_, 1000));
}

void VirtualClock::Advance(int64_t ms) {
  if (ms > 0) nowMs_ += ms;
}

void VirtualClock::AdvanceTo(int64_t ms) {
  if (ms > nowMs_) nowMs_ = ms;
}

void VirtualClock::SetLocalNow(const doorkit::LocalDateTime& local) {
  localSetAtMs_ = nowMs_;
  localBaseSeconds_ = LocalToSeconds(local);
}

}  // namespace testsupport
