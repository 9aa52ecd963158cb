#pragma once
// Small text helpers.
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Without leading and trailing blanks (and other codes 0-32).
std::string Trim(std::string_view text);

// The text as it may be shown literally: control bytes (0-31, 127) taken out, then cut to at
// most maxBytes.
std::string Printable(std::string_view text, size_t maxBytes);

// The ASCII letters a-z upper-cased; every other byte as it is.
std::string UpperAscii(std::string_view text);

// The UTF-8 byte-order mark some editors put in front of a text file.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text without a leading byte-order mark.
std::string_view SkipByteOrderMark(std::string_view text);

// The text in rows of at most width bytes, each broken at the last blank that fits (a word
// longer than a row is broken at the row's end); the blanks at a break are dropped.
std::vector<std::string> WrapAtWords(std::string_view text, size_t width);

}  // namespace common
