/*
 * Strips telnet commands byte by byte, keeping its state between calls so a command split across
 * reads is still skipped. Surviving bytes then pass the Enter check, the only stage when telnet_
 * is off.
 */
#include "doorkit/input_filter.h"

namespace doorkit {
namespace {
constexpr uint8_t kIac = 255, kSb = 250, kSe = 240, kWill = 251, kDont = 254;
}

std::optional<uint8_t> InputFilter::Take(uint8_t byte, int64_t nowMs) {
  if (telnet_) {
    const bool quiet = nowMs - lastMs_ > kResyncQuietMs;
    lastMs_ = nowMs;
    // A gap of exactly 500 ms still continues the command; at 501 this byte is read as data.
    if (state_ != State::Data && quiet) state_ = State::Data;  // a stray command start
    if (state_ == State::Sub || state_ == State::SubIac) {
      // The 513th byte after SB trips this and is itself handled as data.
      if (++subBytes_ > kMaxSubBytes) state_ = State::Data;  // no real one is this long
    }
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
        if (byte == kSb) {
          state_ = State::Sub;
          subBytes_ = 0;
        } else if (byte >= kWill && byte <= kDont) {
          state_ = State::Option;
        } else {
          state_ = State::Data;  // two-byte command
        }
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
  // At most one byte is dropped per CR, so CR LF LF yields CR and LF. Skipped telnet bytes return
  // earlier and leave the flag alone.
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
