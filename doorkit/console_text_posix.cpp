/*
 * Writes through stdio and flushes at once, leaving nothing buffered.
 */
#include <cstdio>

#include "doorkit/backends.h"

namespace doorkit {

void WriteConsoleText(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace doorkit
