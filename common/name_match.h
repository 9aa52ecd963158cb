#pragma once
// How every season recognises a caller in a player file, its own or an earlier season's.
#include <cstddef>
#include <string_view>

namespace common {

inline constexpr size_t kNameLength = 35;  // longest name a record stores

// The first 35 bytes of a name, as a record stores it.
std::string_view CutName(std::string_view name);

// The caller's name (cut to 35 first) against a stored name: both stripped of blanks and
// control characters at both ends; ASCII letters compared without case, other bytes exactly.
bool NamesMatch(std::string_view callerName, std::string_view storedName);

}  // namespace common
