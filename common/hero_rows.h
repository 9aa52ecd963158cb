#pragma once
// A season's hero list (Seasons One and Two share its 60-byte row): one row per finisher in
// the order they won, never one caller twice, so a win whose row never reached the file can
// be given its row on a later visit without listing anybody twice.
#include <cstdint>
#include <string_view>

#include "common/lock_file.h"
#include "common/season_file.h"
#include "common/season_one_records.h"
#include "doorkit/clock.h"

namespace common {

// A finisher's row: the trimmed name's first 35 bytes, the ending, the day of the win.
TMidwayHero HeroRow(std::string_view name, int ending, int32_t completedOn);

// Inside a locked step the caller holds: the row appended unless a hero of that name
// (NamesMatch) is listed already. True when it was added. Creates the file when it is missing.
bool AddHeroRow(const TSeasonFile& heroes, const LockGuard& held, const TMidwayHero& hero);

// Under the lock: the row of a finished season (completedOn, or today when it is 0 or less)
// added unless listed, for a win whose row was lost between the record's save and the append.
void RestoreHeroRow(const TSeasonFile& heroes, doorkit::Clock& clock, std::string_view name,
                    int ending, int32_t completedOn);

}  // namespace common
