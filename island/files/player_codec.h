#pragma once
// The 324-byte layout of a jmb3play.dat record. Decoding treats the bytes as outside input:
// whatever a damaged or hand-edited record holds, the record it gives is in range.
#include <array>
#include <cstdint>
#include <span>

#include "island/files/player_record.h"

namespace island {

using PlayerBytes = std::array<uint8_t, kPlayerRecordSize>;

PlayerBytes EncodePlayer(const TIslandPlayer& player);
// bytes must be one whole record (324 bytes). Flags read as 0 or 1; stats are held to 10; a
// region or position off the map puts the caller on THE STRAND at 18,8; the act, troupe story,
// ending, legacy and camp flag out of their ranges read as the nearest sound value.
TIslandPlayer DecodePlayer(std::span<const uint8_t> bytes);

// Brings every field that screens and rules use as an index into its range (see DecodePlayer).
void MakeSound(TIslandPlayer& player);

}  // namespace island
