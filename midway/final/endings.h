#pragma once
// The names of Season One's three endings.

namespace midway {

inline constexpr int kEndings = 3;

// The name of ending 1-3; an empty text for any other number.
const char* EndingName(int ending);

}  // namespace midway
