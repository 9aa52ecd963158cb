#pragma once
// Range-checked number parsing for outside input: drop files and command lines.
#include <cstdint>
#include <optional>
#include <string_view>

namespace doorkit {

// The whole text (blanks around it allowed) as a signed decimal number within [lo, hi];
// nothing when it is not a number or out of range. Never overflows.
std::optional<int64_t> ParseStrictInt(std::string_view text, int64_t lo, int64_t hi);

// Lenient: optional blanks and sign, then the leading digits; clamped into [lo, hi].
// Nothing when there are no digits.
std::optional<int64_t> ParseLeadingInt(std::string_view text, int64_t lo, int64_t hi);

// Lenient like ParseLeadingInt, but a value outside [lo, hi] gives nothing instead of being
// clamped: for handles, where a clamped value would name some other handle.
std::optional<int64_t> ParseLeadingIntInRange(std::string_view text, int64_t lo, int64_t hi);

}  // namespace doorkit
