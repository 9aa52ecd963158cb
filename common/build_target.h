#pragma once
// The platform this program was compiled for, as the title screens name it.

namespace common {

constexpr const char* BuildTarget() {
#if defined(_WIN32)
#define JAMB_OS "Windows"
#elif defined(__APPLE__)
#define JAMB_OS "macOS"
#elif defined(__linux__)
#define JAMB_OS "Linux"
#elif defined(__FreeBSD__)
#define JAMB_OS "FreeBSD"
#else
#define JAMB_OS "Unix"
#endif
#if defined(__x86_64__) || defined(_M_X64)
  return JAMB_OS " x86-64";
#elif defined(__aarch64__) || defined(_M_ARM64)
  return JAMB_OS " ARM64";
#elif defined(__i386__) || defined(_M_IX86)
  return JAMB_OS " x86";
#elif defined(__arm__)
  return JAMB_OS " ARM";
#else
  return JAMB_OS;
#endif
#undef JAMB_OS
}

}  // namespace common
