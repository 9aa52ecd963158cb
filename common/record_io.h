#pragma once
// Field helpers for the fixed-size records of the data files: little-endian numbers, raw
// bytes and names (a length byte 0-35 followed by 35 character bytes) at byte offsets.
// An offset outside the buffer is a programming error and throws std::out_of_range.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace common {

inline constexpr size_t kNameFieldSize = 36;  // length byte + 35 characters

void PutByte(std::span<uint8_t> record, size_t offset, uint8_t value);
uint8_t GetByte(std::span<const uint8_t> record, size_t offset);

void PutInt32(std::span<uint8_t> record, size_t offset, int32_t value);
int32_t GetInt32(std::span<const uint8_t> record, size_t offset);

void PutBytes(std::span<uint8_t> record, size_t offset, std::span<const uint8_t> bytes);
void GetBytes(std::span<const uint8_t> record, size_t offset, std::span<uint8_t> bytes);

// Consecutive 32-bit numbers, the first at offset.
void PutInt32s(std::span<uint8_t> record, size_t offset, std::span<const int32_t> values);
void GetInt32s(std::span<const uint8_t> record, size_t offset, std::span<int32_t> values);

// Stores the first 35 bytes of name; the unused character bytes become 0.
void PutName(std::span<uint8_t> record, size_t offset, std::string_view name);
// A length byte above 35 (a damaged record) reads as 35.
std::string GetName(std::span<const uint8_t> record, size_t offset);

}  // namespace common
