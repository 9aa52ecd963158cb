#pragma once
// The caller's connection: one interface, one backend per way of reaching the caller.
#include <cstdint>
#include <string>
#include <string_view>

#include "doorkit/clock.h"

namespace doorkit {

enum class ReadStatus { Byte, Timeout, Closed };

struct ReadResult {
  ReadStatus status = ReadStatus::Timeout;
  uint8_t byte = 0;
};

class Connection {
 public:
  virtual ~Connection() = default;
  // Code page 437 bytes as the game drew them; the backend adapts them to its wire.
  virtual void Write(std::string_view bytes) = 0;
  virtual void Flush() = 0;
  // Flush for a caller who may have stopped reading: waits at most timeoutMs for the line to
  // take the bytes. False when it did not: the output is dropped and the line counts as lost
  // (Read reports Closed from then on). Backends that never block keep the default.
  virtual bool FlushWithin(int64_t /*timeoutMs*/) {
    Flush();
    return true;
  }
  // Waits up to timeoutMs (0: only look) for one input byte. Closed means the caller is gone.
  virtual ReadResult Read(int64_t timeoutMs) = 0;
  // A pause in the game: waits ms on the clock, but returns false at once when the caller
  // hangs up meanwhile (input that arrives is kept for Read). Backends that cannot tell keep
  // the default, a plain sleep.
  virtual bool Pause(int64_t ms, Clock& clock) {
    clock.SleepMs(ms);
    return true;
  }
  // A remote caller: the periodic carrier, idle and time checks apply.
  virtual bool Remote() const = 0;
  virtual void Close() {}
  // The local console keeps a status line on row 25; other backends ignore these.
  virtual void SetStatusLine(const std::string& /*program*/, const std::string& /*caller*/) {}
  virtual void ScreenCleared() {}
};

}  // namespace doorkit
