/*
 * Moves single fields between a record buffer and C++ values. Each helper passes its offset and
 * length to Check before it touches the buffer, so a field that does not fit throws and leaves the
 * buffer unchanged. The check covers the whole record only: a field written at a wrong offset
 * inside it overwrites its neighbours silently.
 */
#include "common/record_io.h"

#include <algorithm>
#include <stdexcept>

#include "common/name_match.h"

namespace common {

namespace {

// Written as a subtraction after the offset test, because offset + length could wrap around. For a
// 192-byte record, offset 190 and length 4, only 2 bytes remain and it throws.
void Check(size_t size, size_t offset, size_t length) {
  if (offset > size || length > size - offset) {
    throw std::out_of_range("record field at offset " + std::to_string(offset) +
                            " lies outside the record");
  }
}

}  // namespace

void PutByte(std::span<uint8_t> record, size_t offset, uint8_t value) {
  Check(record.size(), offset, 1);
  record[offset] = value;
}

uint8_t GetByte(std::span<const uint8_t> record, size_t offset) {
  Check(record.size(), offset, 1);
  return record[offset];
}

void PutInt32(std::span<uint8_t> record, size_t offset, int32_t value) {
  Check(record.size(), offset, 4);
  const auto bits = static_cast<uint32_t>(value);
  // Lowest byte first, whatever the byte order of the machine: 258 is stored as 2, 1, 0, 0.
  for (size_t i = 0; i < 4; ++i) record[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t GetInt32(std::span<const uint8_t> record, size_t offset) {
  Check(record.size(), offset, 4);
  uint32_t bits = 0;
  // Assembled unsigned, so that a high top byte is not shifted into a sign bit; four bytes of 255
  // come back as -1.
  for (size_t i = 0; i < 4; ++i) bits |= uint32_t{record[offset + i]} << (8 * i);
  return static_cast<int32_t>(bits);
}

void PutBytes(std::span<uint8_t> record, size_t offset, std::span<const uint8_t> bytes) {
  Check(record.size(), offset, bytes.size());
  std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<ptrdiff_t>(offset));
}

void GetBytes(std::span<const uint8_t> record, size_t offset, std::span<uint8_t> bytes) {
  Check(record.size(), offset, bytes.size());
  const auto first = record.begin() + static_cast<ptrdiff_t>(offset);
  std::copy(first, first + static_cast<ptrdiff_t>(bytes.size()), bytes.begin());
}

void PutInt32s(std::span<uint8_t> record, size_t offset, std::span<const int32_t> values) {
  // Checks the whole run up front; PutInt32 alone would notice an overrun only after the earlier
  // numbers had been written.
  Check(record.size(), offset, 4 * values.size());
  for (size_t i = 0; i < values.size(); ++i) PutInt32(record, offset + 4 * i, values[i]);
}

void GetInt32s(std::span<const uint8_t> record, size_t offset, std::span<int32_t> values) {
  Check(record.size(), offset, 4 * values.size());
  for (size_t i = 0; i < values.size(); ++i) values[i] = GetInt32(record, offset + 4 * i);
}

void PutName(std::span<uint8_t> record, size_t offset, std::string_view name) {
  Check(record.size(), offset, kNameFieldSize);
  const std::string_view cut = CutName(name);
  record[offset] = static_cast<uint8_t>(cut.size());
  // Runs over all 35 character bytes, not just the name, so nothing of a longer earlier name stays
  // in the record.
  for (size_t i = 0; i < kNameLength; ++i) {
    record[offset + 1 + i] = i < cut.size() ? static_cast<uint8_t>(cut[i]) : 0;
  }
}

std::string GetName(std::span<const uint8_t> record, size_t offset) {
  Check(record.size(), offset, kNameFieldSize);
  // The cap keeps the loop inside the 36 bytes checked above, even when the length byte holds 200.
  const size_t length = std::min<size_t>(record[offset], kNameLength);
  std::string name(length, '\0');
  for (size_t i = 0; i < length; ++i) name[i] = static_cast<char>(record[offset + 1 + i]);
  return name;
}

}  // namespace common
