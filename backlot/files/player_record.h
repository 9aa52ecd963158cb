#pragma once
// One Season Two caller: the 256-byte record of jmb2play.dat, defined once in
// common/season_two_records (the island reads it too); backlot's names for its parts.
#include <cstddef>

#include "common/season_two_records.h"

namespace backlot {

inline constexpr int kBooths = common::kBacklotBooths;
inline constexpr int kEggs = common::kBacklotEggs;
inline constexpr int kLogPages = common::kBacklotLogPages;
inline constexpr int kMaxStat = common::kBacklotMaxStat;
inline constexpr size_t kPlayerRecordSize = common::kBacklotPlayerSize;

// Keepsakes bits (names in lot/pockets) and Flags bits.
using Keepsake = common::BacklotKeepsake;
using enum common::BacklotKeepsake;
using Flag = common::BacklotFlag;
using enum common::BacklotFlag;

using common::TBacklotPlayer;

}  // namespace backlot
