#pragma once
// jmb3play.dat: the callers' 324-byte records, found by name, refreshed on a new island day
// and saved under jamb3.lck. File failures throw std::runtime_error after the file is closed
// and the lock released.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "common/season_file.h"
#include "island/files/player_record.h"
#include "island/session.h"

namespace island {

inline constexpr int kMaxBoardPlayers = 200;  // records the boards look at

std::filesystem::path IslandLockPath(const std::filesystem::path& dir);  // jamb3.lck
std::filesystem::path PlayerFilePath(const std::filesystem::path& dir);  // jmb3play.dat
// A Season Three file of records of the given size, guarded by jamb3.lck.
common::TSeasonFile IslandFile(const std::filesystem::path& path, size_t recordSize);

// A first visit: the name's first 35 bytes, arrival and last visit today, one day played, act 1,
// troupe story 1, on THE STRAND at 18,8; everything else 0.
TIslandPlayer NewPlayer(std::string_view name, int32_t today);

// A new island day (any change of date, earlier or later): LastDate := today, tickets and
// today's flags cleared, one more day played. True when it changed.
bool RefreshDay(TIslandPlayer& player, int32_t today);

// Finds the caller's record by name (trimmed, first 35 bytes, case-free a-z) or adds it, sets
// PlayerSlot, and applies the daily refresh, saving it. name is trimmed and not empty.
void LoadOrCreatePlayer(TSession& s, std::string_view name);
// Writes the record at PlayerSlot; nothing when PlayerSlot is -1 (tour mode).
void SavePlayer(TSession& s);
// The first records of the file, at most maxIndex + 1 of them; none when it is missing.
std::vector<TIslandPlayer> LoadAllPlayers(TSession& s, int maxIndex);

}  // namespace island
