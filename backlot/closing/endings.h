#pragma once
// Season Two's three endings, by the number a won Closing Night draws.
#include <string>

namespace backlot {

inline constexpr int kEndings = 3;

// "THE LAST BOAT", "A THOUSAND OF YOU", "THE LULLABY"; empty outside 1..3.
std::string EndingName(int ending);

}  // namespace backlot
