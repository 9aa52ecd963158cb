#pragma once
// printf-style formatting into a std::string, for the screens' "%-4d" style fields.
#include <string>

namespace common {

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
std::string
FormatText(const char* format, ...);

}  // namespace common
