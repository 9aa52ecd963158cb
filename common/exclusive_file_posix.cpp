/*
 * Wraps an atomically created descriptor in a stdio stream, closing it itself only if no stream
 * takes it over.
 */
#include <fcntl.h>
#include <unistd.h>

#include "common/exclusive_file.h"

namespace common {

std::FILE* CreateExclusive(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) ::close(fd);
  return file;
}

}  // namespace common
