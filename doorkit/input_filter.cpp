#include "doorkit/input_filter.h"

namespace doorkit {
namespace {
constexpr uint8_t kIac = 255, kSb = 250, kSe = 240, kWill = 251, kDont = 254;
}

std::optional<uint8_t> InputFilter::Take(uint8_t byte) {
  if (telnet_) {
    switch (state_) {
      case State::Data:
        if (byte == kIac) {
          state_ = State::Iac;
          return std::nullopt;
        }
        break;
      case State::Iac:
        if (byte == kIac) {  // a literal 255
          state_ = State::Data;
          break;
        }
        if (byte == kSb) state_ = State::Sub;
        else if (byte >= kWill && byte <= kDont) state_ = State::Option;
        else state_ = State::Data;  // two-byte command
        return std::nullopt;
      case State::Option:
        state_ = State::Data;
        return std::nullopt;
      case State::Sub:
        if (byte == kIac) state_ = State::SubIac;
        return std::nullopt;
      case State::SubIac:
        state_ = byte == kSe ? State::Data : State::Sub;
        return std::nullopt;
    }
  }
  const bool afterCr = afterCr_;
  afterCr_ = byte == '\r';
  if (afterCr && (byte == '\n' || byte == 0)) return std::nullopt;
  return byte;
}

void AppendTelnetEscaped(std::string_view bytes, std::string& out) {
  for (char c : bytes) {
    out.push_back(c);
    if (static_cast<uint8_t>(c) == kIac) out.push_back(c);
  }
}

}  // namespace doorkit
