/*
 * Turns a legacy entry into its fixed 96-byte record and back. EncodeLegacy and DecodeLegacy share
 * one table of offsets, so a field moved there moves for both, but records already written would
 * then be misread. LegacyKindText words the kind for display.
 */
#include "island/legacy/legacy_record.h"

#include <stdexcept>

#include "common/record_io.h"

namespace island {

namespace {

// The record layout: byte offsets of the fields; every gap is zero.
namespace offset {
constexpr size_t kName = 0;      // length byte + 35 characters
constexpr size_t kKind = 36;     // byte
constexpr size_t kBooth = 37;    // byte
constexpr size_t kTaken = 38;    // boolean
constexpr size_t kTakenBy = 39;  // length byte + 35 characters, then 1 unused
// The fields meet exactly: 39 + 36 bytes of name + 1 unused = 76, and 76 + 4 + 16 reserved = 96.
constexpr size_t kDate = 76;     // int32, then 16 reserved bytes
}  // namespace offset

}  // namespace

LegacyBytes EncodeLegacy(const TLegacyEntry& entry) {
  // The braces zero the whole record, which is what keeps the gaps zero.
  LegacyBytes bytes{};
  common::PutName(bytes, offset::kName, entry.Name);
  common::PutByte(bytes, offset::kKind, entry.Kind);
  common::PutByte(bytes, offset::kBooth, entry.Booth);
  common::PutByte(bytes, offset::kTaken, entry.Taken);
  common::PutName(bytes, offset::kTakenBy, entry.TakenBy);
  common::PutInt32(bytes, offset::kDate, entry.Date);
  return bytes;
}

TLegacyEntry DecodeLegacy(std::span<const uint8_t> bytes) {
  if (bytes.size() != kLegacyRecordSize) throw std::logic_error("legacy record of wrong size");
  TLegacyEntry entry;
  entry.Name = common::GetName(bytes, offset::kName);
  entry.Kind = common::GetByte(bytes, offset::kKind);
  entry.Booth = common::GetByte(bytes, offset::kBooth);
  // Any byte but 0 reads as 1.
  entry.Taken = common::GetByte(bytes, offset::kTaken) != 0 ? 1 : 0;
  entry.TakenBy = common::GetName(bytes, offset::kTakenBy);
  entry.Date = common::GetInt32(bytes, offset::kDate);
  return entry;
}

std::string_view LegacyKindText(int kind) {
  static constexpr std::string_view kTexts[] = {"-", "named a booth", "left a cache",
                                                "carved the rail", "taught Jim a line"};
  // The range is tested before indexing, so an odd kind byte from a file gives "-".
  return kind >= 0 && kind <= 4 ? kTexts[kind] : kTexts[0];
}

}  // namespace island
