#pragma once
// jambplay.dat: the locked file accesses to the 192-byte caller records
// (common/season_one_records). File failures throw std::runtime_error after the file is closed and
// the lock released.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "common/lock_file.h"
#include "doorkit/clock.h"
#include "midway/files/player_record.h"
#include "midway/lot/player_rules.h"  // the ticket and career rules come with the file
#include "midway/shell/session.h"

namespace midway {

inline constexpr int kMaxBoardPlayers = 200;  // records the boards look at

using PlayerBytes = common::MidwayPlayerBytes;

// Season One's lock, taken around every access to jambplay.dat and jambhero.dat.
std::filesystem::path LockPath(const std::filesystem::path& dir);
std::filesystem::path PlayerFilePath(const std::filesystem::path& dir);

inline PlayerBytes EncodePlayer(const TMidwayPlayer& player) {
  return common::EncodeMidwayPlayer(player);
}
// bytes must be one whole record (192 bytes).
inline TMidwayPlayer DecodePlayer(std::span<const uint8_t> bytes) {
  return common::DecodeMidwayPlayer(bytes);
}

// A first visit: everything 0, the name's first 35 bytes as given, LastDay today, booth 1 open.
void NewPlayer(TMidwayPlayer& player, std::string_view name, int32_t today);

// Under the lock: the first record whose name matches into player, or a new record appended
// (after the last whole record), with *added telling which. Returns the record number. Creates
// the file when it is missing.
int32_t FindOrAddPlayer(const std::filesystem::path& dir, doorkit::Clock& clock,
                        std::string_view name, TMidwayPlayer& player, bool* added = nullptr);
// Under the lock: the whole record at slot, which must already be in the file; the second
// form inside a locked step the caller holds.
void WritePlayer(const std::filesystem::path& dir, doorkit::Clock& clock, int32_t slot,
                 const TMidwayPlayer& player);
void WritePlayer(const std::filesystem::path& dir, const common::LockGuard& held, int32_t slot,
                 const TMidwayPlayer& player);
// Under the lock: the first 200 records into out; 0 when the file does not exist.
int ReadAllPlayers(const std::filesystem::path& dir, doorkit::Clock& clock,
                   std::vector<TMidwayPlayer>& out);

// Finds or creates the caller's record, sets PlayerSlot, then applies the day rollover; a
// completed season missing from the hero list gets its row back.
void LoadPlayer(TSession& session, std::string_view name);
// Writes the record at PlayerSlot; nothing when PlayerSlot is negative (tour mode).
void SavePlayer(TSession& session);
int ReadAllPlayers(TSession& session, std::vector<TMidwayPlayer>& out);

}  // namespace midway
