#pragma once
// One Season One caller: a 192-byte record of jambplay.dat, defined with its layout in
// common/season_one_records, which the later seasons read through as well.
#include <cstddef>

#include "common/season_one_records.h"

namespace midway {

inline constexpr int kBooths = common::kMidwayBooths;
inline constexpr int kEggs = common::kMidwayEggs;
inline constexpr size_t kPlayerRecordSize = common::kMidwayPlayerSize;

using common::TMidwayPlayer;

}  // namespace midway
