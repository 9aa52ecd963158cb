#pragma once
// Cleans a remote caller's input stream: telnet commands are skipped on sockets, and
// CR LF or CR NUL count as one Enter everywhere. A command never swallows the caller's keys
// for long: a subnegotiation longer than kMaxSubBytes, or a command interrupted by a pause of
// more than kResyncQuietMs (clients send each command whole), ends, and the byte that
// follows counts as data again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace doorkit {

class InputFilter {
 public:
  explicit InputFilter(bool telnet) : telnet_(telnet) {}
  // The byte for the game, or nothing when it belongs to the protocol.
  // nowMs: a monotonic time in milliseconds, for the pause rule.
  std::optional<uint8_t> Take(uint8_t byte, int64_t nowMs = 0);

  static constexpr int kMaxSubBytes = 512;
  static constexpr int64_t kResyncQuietMs = 500;

 private:
  enum class State { Data, Iac, Option, Sub, SubIac };
  bool telnet_;
  State state_ = State::Data;
  bool afterCr_ = false;
  int subBytes_ = 0;
  int64_t lastMs_ = 0;
};

// Output for a telnet socket: a data byte 255 goes out as 255 255.
void AppendTelnetEscaped(std::string_view bytes, std::string& out);

}  // namespace doorkit
