#pragma once
// Small text helpers.
#include <string>
#include <string_view>

namespace common {

// Without leading and trailing blanks (and other codes 0-32).
std::string Trim(std::string_view text);

}  // namespace common
