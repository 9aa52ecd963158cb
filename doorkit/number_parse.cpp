#include "doorkit/number_parse.h"

#include <limits>

namespace doorkit {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A sign and leading digits read into a magnitude that saturates, so any length of digits
// is safe. `end` is where the digits stop.
struct Scanned {
  bool negative = false;
  bool saturated = false;
  uint64_t magnitude = 0;
  size_t digits = 0;
  size_t end = 0;
};

Scanned Scan(std::string_view text) {
  Scanned s;
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    s.negative = text[i] == '-';
    ++i;
  }
  // Beyond this the value is out of every int64 range, so it is only marked as too large.
  constexpr uint64_t kCap = (uint64_t{1} << 63);
  for (; i < text.size() && IsDigit(text[i]); ++i, ++s.digits) {
    const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
    if (s.saturated) continue;
    if (s.magnitude > (kCap - digit) / 10) {
      s.saturated = true;
      continue;
    }
    s.magnitude = s.magnitude * 10 + digit;
  }
  s.end = i;
  return s;
}

// The scanned value, or nothing when it is beyond int64; `above` tells which side.
std::optional<int64_t> ToInt64(const Scanned& s, bool& above) {
  constexpr uint64_t kMaxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  above = !s.negative;
  if (s.saturated) return std::nullopt;
  if (!s.negative) {
    if (s.magnitude > kMaxPositive) return std::nullopt;
    return static_cast<int64_t>(s.magnitude);
  }
  if (s.magnitude == kMaxPositive + 1) return std::numeric_limits<int64_t>::min();
  if (s.magnitude > kMaxPositive) return std::nullopt;
  return -static_cast<int64_t>(s.magnitude);
}

}  // namespace

std::optional<int64_t> ParseStrictInt(std::string_view text, int64_t lo, int64_t hi) {
  const Scanned s = Scan(text);
  if (s.digits == 0) return std::nullopt;
  for (size_t i = s.end; i < text.size(); ++i) {
    if (!IsBlank(text[i])) return std::nullopt;
  }
  bool above = false;
  const std::optional<int64_t> value = ToInt64(s, above);
  if (!value || *value < lo || *value > hi) return std::nullopt;
  return value;
}

std::optional<int64_t> ParseLeadingInt(std::string_view text, int64_t lo, int64_t hi) {
  const Scanned s = Scan(text);
  if (s.digits == 0 || lo > hi) return std::nullopt;
  bool above = false;
  const std::optional<int64_t> value = ToInt64(s, above);
  if (!value) return above ? hi : lo;
  if (*value < lo) return lo;
  if (*value > hi) return hi;
  return value;
}

std::optional<int64_t> ParseLeadingIntInRange(std::string_view text, int64_t lo, int64_t hi) {
  const Scanned s = Scan(text);
  if (s.digits == 0) return std::nullopt;
  bool above = false;
  const std::optional<int64_t> value = ToInt64(s, above);
  if (!value || *value < lo || *value > hi) return std::nullopt;
  return value;
}

}  // namespace doorkit
