/*
 * Each writer returns the record, so calls chain; a later write replaces an earlier one, and
 * untouched bytes stay 0.
 */
#pragma once
// Hand-made record fixtures: bytes laid out at the documented offsets, without the codecs.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace island {

class HandRecord {
 public:
  explicit HandRecord(size_t size) : bytes(size, 0) {}
  HandRecord& Byte(size_t at, uint8_t v) {
    // at() throws past the end, so a mistyped offset fails the test.
    bytes.at(at) = v;
    return *this;
  }
  HandRecord& Le16(size_t at, uint16_t v) {
    Byte(at, static_cast<uint8_t>(v));
    return Byte(at + 1, static_cast<uint8_t>(v >> 8));
  }
  HandRecord& Le32(size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) Byte(at + i, static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  // Writes a length byte, then the characters; the rest of the field is left alone.
  HandRecord& Name(size_t at, std::string_view name) {
    Byte(at, static_cast<uint8_t>(name.size()));
    for (size_t i = 0; i < name.size(); ++i) Byte(at + 1 + i, static_cast<uint8_t>(name[i]));
    return *this;
  }
  std::vector<uint8_t> bytes;
};

}  // namespace island
