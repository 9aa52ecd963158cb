#pragma once
// The words finishers leave for Jim (and on the rail): letters, digits, the blank and .,!?'-
// only, whether typed or read back from legacy.txt.
#include <string>
#include <string_view>

namespace island {

inline constexpr std::string_view kTaughtLineMarks = " .,!?'-";

// The text with every other byte taken out, blanks trimmed.
std::string TaughtLineText(std::string_view text);

}  // namespace island
