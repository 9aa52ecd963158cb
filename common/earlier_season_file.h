#pragma once
// How a later season reads an earlier season's file: read-only, without its lock, and only
// when the file is a positive whole number of records; anything else means nothing to honour.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <system_error>
#include <vector>

namespace common {

// Calls each(record) for the first max records in file order while it returns true. A missing
// or misshapen file calls nothing; a read error stops quietly after the whole records before it.
template <typename Each>
void ReadWholeRecords(const std::filesystem::path& path, size_t recordSize, int64_t max,
                      Each each) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size == 0 || size % recordSize != 0) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::vector<uint8_t> record(recordSize);
  for (int64_t n = 0; n < max; ++n) {
    if (!in.read(reinterpret_cast<char*>(record.data()), static_cast<std::streamsize>(recordSize)))
      return;
    if (!each(std::span<const uint8_t>(record))) return;
  }
}

}  // namespace common
