/*
 * Holds back bytes that may start a longer key sequence until the next byte or a timeout settles
 * them, then queues finished keys for Pop. No timer runs here: without a call to Advance at
 * Deadline, a lone ESC stays pending until more input.
 */
#include "doorkit/key_decoder.h"

namespace doorkit {

void KeyDecoder::Feed(uint8_t byte, int64_t nowMs) {
  // Expire an overdue sequence first: ESC at 0 and '[' at 600 give two keys, not an arrow prefix.
  Advance(nowMs);
  Accept(byte, nowMs);
}

void KeyDecoder::Accept(uint8_t byte, int64_t nowMs) {
  switch (state_) {
    case State::Idle:
      if (byte == 27) {
        state_ = State::Escape;
        since_ = nowMs;
      } else if (byte == 0 && zeroPrefixed_) {
        state_ = State::Zero;
        since_ = nowMs;
      } else {
        keys_.push_back({byte, false});
      }
      return;
    case State::Escape:
      if (byte == '[') {
        state_ = State::Bracket;
        since_ = nowMs;
        return;
      }
      // ESC then something else: ESC now, the byte as a key of its own.
      keys_.push_back({27, false});
      state_ = State::Idle;
      // With the state Idle again, a second ESC starts its own sequence: ESC ESC [ A gives ESC,
      // then up.
      Accept(byte, nowMs);
      return;
    case State::Bracket: {
      state_ = State::Idle;
      switch (byte) {
        case 'A': keys_.push_back({72, true}); break;
        case 'B': keys_.push_back({80, true}); break;
        case 'C': keys_.push_back({77, true}); break;
        case 'D': keys_.push_back({75, true}); break;
        default: break;  // ESC [ x is swallowed whole
      }
      return;
    }
    case State::Zero:
      state_ = State::Idle;
      keys_.push_back({byte, true});
      return;
  }
}

void KeyDecoder::Advance(int64_t nowMs) {
  if (state_ == State::Idle || nowMs - since_ < kEscapeWaitMs) return;
  if (state_ == State::Escape) keys_.push_back({27, false});
  if (state_ == State::Zero) keys_.push_back({0, false});
  state_ = State::Idle;  // a lone ESC [ is swallowed
}

// Needs HasKey to be true; front on an empty deque is undefined.
DecodedKey KeyDecoder::Pop() {
  DecodedKey k = keys_.front();
  keys_.pop_front();
  return k;
}

std::optional<int64_t> KeyDecoder::Deadline() const {
  if (state_ == State::Idle) return std::nullopt;
  return since_ + kEscapeWaitMs;
}

}  // namespace doorkit
