/*
 * Does the durable save with the C runtime and the Windows API.
 */
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>

#include "jambcfg/durable_file.h"

namespace jambcfg {

std::error_code CommitFile(std::FILE* file) {
  if (std::fflush(file) != 0 || _commit(_fileno(file)) != 0) {
    return std::error_code(errno, std::generic_category());
  }
  return {};
}

std::error_code AtomicReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    // GetLastError gives a Windows code, hence the system category; the runtime calls in
    // CommitFile set errno instead.
    return std::error_code(static_cast<int>(GetLastError()), std::system_category());
  }
  return {};
}

}  // namespace jambcfg
