#pragma once
// jmb2play.dat: the 256-byte caller records, their byte layout and the locked file accesses.
// File failures throw std::runtime_error after the file is closed and the lock released.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "backlot/files/player_record.h"
#include "backlot/shell/session.h"
#include "common/lock_file.h"
#include "doorkit/clock.h"

namespace backlot {

inline constexpr int kMaxBoardRecords = 200;  // records the boards look at

using PlayerBytes = common::BacklotPlayerBytes;

// Season Two's lock, taken around every access to jmb2play.dat and every append to jmb2hero.dat.
std::filesystem::path LockPath(const std::filesystem::path& dir);
std::filesystem::path PlayerFilePath(const std::filesystem::path& dir);

PlayerBytes EncodePlayer(const TBacklotPlayer& player);
// bytes must be one whole record (256 bytes). Bytes another program may have damaged are read
// within their ranges: stats above 10 as 10, an ending outside 1..3 as none, unknown bits off.
TBacklotPlayer DecodePlayer(std::span<const uint8_t> bytes);

// A first visit: the name's first 35 bytes, booth 1 open, StoryVisit 1, LastDay today.
TBacklotPlayer NewBacklotPlayer(std::string_view name, int32_t today);

// A new night (or a clock set back): LastDay := today, TicketsUsed := 0, the free ride and the
// luck save back. True when it changed.
bool RollNight(TBacklotPlayer& player, int32_t today);

// Under the lock: the first record whose name matches into player, or a new record appended.
// Returns the record number. Creates the file when it is missing.
int32_t FindOrAddBacklotPlayer(const std::filesystem::path& dir, doorkit::Clock& clock,
                               std::string_view name, TBacklotPlayer& player);
// Under the lock: the whole record at slot, which must already be in the file.
void WriteBacklotPlayer(const std::filesystem::path& dir, doorkit::Clock& clock, int32_t slot,
                        const TBacklotPlayer& player);
// The same inside a locked step the caller holds.
void WriteBacklotPlayer(const std::filesystem::path& dir, const common::LockGuard& held,
                        int32_t slot, const TBacklotPlayer& player);
// Under the lock (the boards): the first 200 records; none when the file does not exist.
std::vector<TBacklotPlayer> ReadBacklotPlayers(const std::filesystem::path& dir,
                                               doorkit::Clock& clock);

// Finds or creates the caller's record, sets PlayerSlot, rolls the night over (saved); a
// finished season whose hero row never reached jmb2hero.dat gets its row.
void LoadBacklotPlayer(TSession& s, std::string_view name);
// Writes the record at PlayerSlot; nothing when PlayerSlot is negative (tour mode).
void SaveBacklotPlayer(TSession& s);

}  // namespace backlot
