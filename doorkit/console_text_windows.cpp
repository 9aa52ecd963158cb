#include <windows.h>

#include <cstdio>

#include "doorkit/backends.h"

namespace doorkit {

// Straight to the handle: the C library's text mode would turn the kit's CR LF into CR CR LF.
void WriteConsoleText(std::string_view text) {
  std::fflush(stdout);
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD wrote = 0;
  while (!text.empty() &&
         WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &wrote, nullptr) &&
         wrote > 0) {
    text.remove_prefix(wrote);
  }
}

}  // namespace doorkit
