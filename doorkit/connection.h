#pragma once
// The caller's connection: one interface, one backend per way of reaching the caller.
#include <cstdint>
#include <string>
#include <string_view>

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
  // Waits up to timeoutMs (0: only look) for one input byte. Closed means the caller is gone.
  virtual ReadResult Read(int64_t timeoutMs) = 0;
  // A remote caller: the periodic carrier, idle and time checks apply.
  virtual bool Remote() const = 0;
  virtual void Close() {}
  // The local console keeps a status line on row 25; other backends ignore these.
  virtual void SetStatusLine(const std::string& /*program*/, const std::string& /*caller*/) {}
  virtual void ScreenCleared() {}
};

}  // namespace doorkit
