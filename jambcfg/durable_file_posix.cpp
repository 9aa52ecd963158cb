/*
 * Does the durable save with POSIX calls and reports failures through errno.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "jambcfg/durable_file.h"

namespace jambcfg {

std::error_code CommitFile(std::FILE* file) {
  // The flush must come first: fsync only covers bytes that have already left the stream's buffer.
  if (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0) {
    return std::error_code(errno, std::generic_category());
  }
  return {};
}

std::error_code AtomicReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    return std::error_code(errno, std::generic_category());
  }
  return {};
}

}  // namespace jambcfg
