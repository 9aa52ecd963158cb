#pragma once
// Time seam: the kit and the games never read the OS clock directly.
#include <cstdint>
#include <string_view>

namespace doorkit {

struct LocalDateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t NowMs() = 0;  // monotonic milliseconds
  virtual void SleepMs(int64_t ms) = 0;
  virtual LocalDateTime LocalNow() = 0;
  // A wait worth a line in the sysop's log begins (another node's lock): the visit's clock
  // writes the line there; other clocks let it go.
  virtual void NoteWait(std::string_view event) { (void)event; }
};

// The operating system's clock.
class SystemClock final : public Clock {
 public:
  int64_t NowMs() override;
  void SleepMs(int64_t ms) override;
  LocalDateTime LocalNow() override;
};

}  // namespace doorkit
