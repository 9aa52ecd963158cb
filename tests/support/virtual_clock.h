#pragma once
// Virtual time for tests: sleeping advances the clock at once, so a whole game plays in
// milliseconds of real time.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "doorkit/clock.h"

namespace testsupport {

class VirtualClock : public doorkit::Clock {
 public:
  static constexpr int64_t kStartMs = 1'000'000;
  // The local date and time a fresh clock shows: 6 August 2026, 20:00:00.
  static constexpr doorkit::LocalDateTime kStartLocal{2026, 8, 6, 20, 0, 0};

  explicit VirtualClock(int64_t startMs = kStartMs);

  int64_t NowMs() override { return nowMs_; }
  void SleepMs(int64_t ms) override;
  // The local date and time that was set, moved on by the milliseconds since.
  doorkit::LocalDateTime LocalNow() override;
  void NoteWait(std::string_view event) override { waitNotes_.emplace_back(event); }

  void Advance(int64_t ms);
  // Moves to a later time (an earlier one is ignored: the clock is monotonic).
  void AdvanceTo(int64_t ms);
  void SetLocalNow(const doorkit::LocalDateTime& local);

  // All milliseconds passed to SleepMs, and how many calls.
  int64_t SleptMs() const { return sleptMs_; }
  int SleepCount() const { return sleepCount_; }
  // What NoteWait was told, in order.
  const std::vector<std::string>& WaitNotes() const { return waitNotes_; }

 private:
  int64_t nowMs_;
  int64_t localSetAtMs_;
  int64_t localBaseSeconds_;  // seconds since 1970-01-01 00:00 of the local date and time
  int64_t sleptMs_ = 0;
  int sleepCount_ = 0;
  std::vector<std::string> waitNotes_;
};

// Calendar arithmetic on local dates, without time zones.
int64_t LocalToSeconds(const doorkit::LocalDateTime& local);
doorkit::LocalDateTime SecondsToLocal(int64_t seconds);

}  // namespace testsupport
