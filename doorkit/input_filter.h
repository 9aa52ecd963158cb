#pragma once
// Cleans a remote caller's input stream: telnet commands are skipped on sockets, and
// CR LF or CR NUL count as one Enter everywhere.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace doorkit {

class InputFilter {
 public:
  explicit InputFilter(bool telnet) : telnet_(telnet) {}
  // The byte for the game, or nothing when it belongs to the protocol.
  std::optional<uint8_t> Take(uint8_t byte);

 private:
  enum class State { Data, Iac, Option, Sub, SubIac };
  bool telnet_;
  State state_ = State::Data;
  bool afterCr_ = false;
};

// Output for a telnet socket: a data byte 255 goes out as 255 255.
void AppendTelnetEscaped(std::string_view bytes, std::string& out);

}  // namespace doorkit
