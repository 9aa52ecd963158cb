#pragma once
// jmb3lgcy.dat: one 96-byte record per mark a finisher left.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace island {

inline constexpr size_t kLegacyRecordSize = 96;

// The legacy kinds (the player record's Legacy and the entry's Kind).
enum TLegacyKind : int {
  kNoLegacy = 0,
  kNamedBooth = 1,
  kLeftCache = 2,
  kCarvedRail = 3,
  kTaughtJim = 4,
};

struct TLegacyEntry {
  std::string Name;  // who left the mark, trimmed, at most 35 bytes
  uint8_t Kind = 0;
  uint8_t Booth = 0;  // 1..6 for a named booth
  uint8_t Taken = 0;  // a cache that has been found
  std::string TakenBy;
  int32_t Date = 0;
};

using LegacyBytes = std::array<uint8_t, kLegacyRecordSize>;

LegacyBytes EncodeLegacy(const TLegacyEntry& entry);
// bytes must be one whole record.
TLegacyEntry DecodeLegacy(std::span<const uint8_t> bytes);

// "-", "named a booth", "left a cache", "carved the rail", "taught Jim a line"; "-" outside 0..4.
std::string_view LegacyKindText(int kind);

}  // namespace island
