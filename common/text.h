#pragma once
// Small text helpers.
#include <string>
#include <string_view>

namespace common {

// Without leading and trailing blanks (and other codes 0-32).
std::string Trim(std::string_view text);

// The ASCII letters a-z upper-cased; every other byte as it is.
std::string UpperAscii(std::string_view text);

}  // namespace common
