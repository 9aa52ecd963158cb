#pragma once
// How a later season reads an earlier season's file: read-only, without its lock, and only
// when the file is a positive whole number of records; anything else means nothing to honour.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/name_match.h"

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

// The first record whose decoded Name matches name (NamesMatch), if any.
template <typename Decode>
auto FindRecordByName(const std::filesystem::path& path, size_t recordSize, std::string_view name,
                      Decode decode)
    -> std::optional<decltype(decode(std::span<const uint8_t>()))> {
  std::optional<decltype(decode(std::span<const uint8_t>()))> found;
  ReadWholeRecords(path, recordSize, INT64_MAX, [&](std::span<const uint8_t> record) {
    auto decoded = decode(record);
    if (!NamesMatch(name, decoded.Name)) return true;
    found = std::move(decoded);
    return false;
  });
  return found;
}

// The first max records, decoded.
template <typename Decode>
auto ReadFirstRecords(const std::filesystem::path& path, size_t recordSize, int max, Decode decode)
    -> std::vector<decltype(decode(std::span<const uint8_t>()))> {
  std::vector<decltype(decode(std::span<const uint8_t>()))> records;
  ReadWholeRecords(path, recordSize, max, [&](std::span<const uint8_t> record) {
    records.push_back(decode(record));
    return true;
  });
  return records;
}

}  // namespace common
