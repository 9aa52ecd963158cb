#pragma once
// Turns input bytes into keys. Pure: it is told the time of every byte and of every wake-up,
// so the ESC rules can be tested on both sides of each wait.
#include <cstdint>
#include <deque>
#include <optional>

namespace doorkit {

struct DecodedKey {
  uint8_t code = 0;
  bool extended = false;  // an arrow (72 up, 80 down, 75 left, 77 right) or a console scan code
};

inline constexpr int64_t kEscapeWaitMs = 500;  // 10 waits of 50 ms for each byte after ESC

class KeyDecoder {
 public:
  // zeroPrefixed: a 0 byte introduces a scan code (the local console's extended keys).
  explicit KeyDecoder(bool zeroPrefixed = false) : zeroPrefixed_(zeroPrefixed) {}

  void Feed(uint8_t byte, int64_t nowMs);
  // Time has passed without input: a pending ESC may be complete.
  void Advance(int64_t nowMs);
  bool HasKey() const { return !keys_.empty(); }
  size_t Count() const { return keys_.size(); }
  DecodedKey Pop();
  // When Advance must be called if no byte comes first.
  std::optional<int64_t> Deadline() const;
  bool Pending() const { return state_ != State::Idle; }

 private:
  enum class State { Idle, Escape, Bracket, Zero };
  void Accept(uint8_t byte, int64_t nowMs);

  bool zeroPrefixed_;
  State state_ = State::Idle;
  int64_t since_ = 0;
  std::deque<DecodedKey> keys_;
};

}  // namespace doorkit
