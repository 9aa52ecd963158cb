#pragma once
// Season Two's version, as the title screen and the kit's status line show it.

namespace backlot {

inline constexpr const char* kVersion = "v2026.8.15.1";
inline constexpr const char* kProgramName = "Jamboree Season Two v2026.8.15.1";
inline constexpr const char* kCreditLine = "v2026.8.15.1  a Jamboree of the BBS door scene";

}  // namespace backlot
