#include "jambcfg/line_file.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "jambcfg/config_lines.h"
#include "jambcfg/durable_file.h"

namespace jambcfg {
namespace {

// The stream library reports no reason; the C library's errno still holds it.
std::error_code LastError() {
  const int error = errno;
  return std::error_code(error != 0 ? error : EIO, std::generic_category());
}

}  // namespace

std::error_code ReadLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    return std::make_error_code(std::errc::is_a_directory);
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return LastError();
  std::ostringstream text;
  if (in.peek() != std::ifstream::traits_type::eof()) text << in.rdbuf();
  if (in.bad()) return LastError();
  lines = SplitLines(text.str());
  return {};
}

std::error_code WriteLines(const std::filesystem::path& path,
                           const std::vector<std::string>& lines) {
  errno = 0;
  // Text mode turns '\n' into the platform's line end.
  std::FILE* out = std::fopen(path.string().c_str(), "w");
  if (out == nullptr) return LastError();
  for (const std::string& line : lines) {
    if (std::fwrite(line.data(), 1, line.size(), out) != line.size() ||
        std::fputc('\n', out) == EOF) {
      const std::error_code error = LastError();
      std::fclose(out);
      return error;
    }
  }
  // On disk before the caller puts it in the old file's place.
  std::error_code error = CommitFile(out);
  if (std::fclose(out) != 0 && !error) error = LastError();
  return error;
}

}  // namespace jambcfg
