/*
 * Turns a player into the fixed 192-byte record of jambplay.dat and back, and moves records
 * between the file and the session. LoadPlayer finds or adds the caller's record, keeps its slot
 * in the session and rolls the day; SavePlayer later writes the session's player to that same
 * slot. A slot of -1 turns SavePlayer into a no-op, so loading has to come first. Writes replace
 * the whole record, so they carry over whatever the player in memory holds.
 */
#include "midway/player_file.h"

#include <stdexcept>
#include <string>

#include "common/date_stamp.h"
#include "common/name_match.h"
#include "common/record_io.h"
#include "common/season_file.h"
#include "midway/hero_file.h"
#include "midway/player_rules.h"

namespace midway {

namespace {

// The record layout: byte offsets of the fields; every gap between them is zero padding.
namespace offset {
// The length byte sits at 0 and the 35 characters fill 1 to 35, so the first int32 starts at 36.
// Existing files depend on these offsets; moving one makes old records decode wrongly.
constexpr size_t kName = 0;              // length byte + 35 characters
constexpr size_t kLastDay = 36;          // int32
constexpr size_t kTicketsUsed = 40;      // int32
// Six int32 take 24 bytes: 44 + 24 = 68, where kWins begins, and 68 + 24 = 92, where kBest begins.
constexpr size_t kPlays = 44;            // 6 x int32
constexpr size_t kWins = 68;             // 6 x int32
constexpr size_t kBest = 92;             // 6 x int32
constexpr size_t kCareerPoints = 116;    // int32
constexpr size_t kRangBell = 120;        // byte, 3 padding
constexpr size_t kMazeExits = 124;       // int32
constexpr size_t kBoothOpen = 128;       // 6 bytes
constexpr size_t kEggFound = 134;        // 6 bytes
constexpr size_t kFinalUnlocked = 140;   // byte, 3 padding
constexpr size_t kFinalAttempts = 144;   // int32
constexpr size_t kSeasonComplete = 148;  // byte
constexpr size_t kEnding = 149;          // byte, 2 padding
constexpr size_t kCompletedOn = 152;     // int32
constexpr size_t kMusicPref = 156;       // byte, 3 padding
// 160 + 24 = 184, and the 8 reserved bytes bring the record to 192, which is kPlayerRecordSize. A
// new field has to fit in those 8 bytes or in the padding to keep the size.
constexpr size_t kBoothPoints = 160;     // 6 x int32, then 8 reserved bytes
}  // namespace offset

}  // namespace

// PlayerFile pairs this lock with the data file. Code that wants to use the WritePlayer overload
// taking a held guard needs the lock on this path.
std::filesystem::path LockPath(const std::filesystem::path& dir) { return dir / "jamb.lck"; }

std::filesystem::path PlayerFilePath(const std::filesystem::path& dir) {
  return dir / "jambplay.dat";
}

PlayerBytes EncodePlayer(const TMidwayPlayer& player) {
  using namespace common;
  // The braces zero the buffer, which is what leaves the padding and the reserved bytes at zero.
  // The order of the puts below does not matter, since each goes to its own offset.
  PlayerBytes bytes{};
  PutName(bytes, offset::kName, player.Name);
  PutInt32(bytes, offset::kLastDay, player.LastDay);
  PutInt32(bytes, offset::kTicketsUsed, player.TicketsUsed);
  PutInt32s(bytes, offset::kPlays, player.Plays);
  PutInt32s(bytes, offset::kWins, player.Wins);
  PutInt32s(bytes, offset::kBest, player.Best);
  PutInt32(bytes, offset::kCareerPoints, player.CareerPoints);
  PutByte(bytes, offset::kRangBell, player.RangBell);
  PutInt32(bytes, offset::kMazeExits, player.MazeExits);
  PutBytes(bytes, offset::kBoothOpen, player.BoothOpen);
  PutBytes(bytes, offset::kEggFound, player.EggFound);
  PutByte(bytes, offset::kFinalUnlocked, player.FinalUnlocked);
  PutInt32(bytes, offset::kFinalAttempts, player.FinalAttempts);
  PutByte(bytes, offset::kSeasonComplete, player.SeasonComplete);
  PutByte(bytes, offset::kEnding, player.Ending);
  PutInt32(bytes, offset::kCompletedOn, player.CompletedOn);
  PutByte(bytes, offset::kMusicPref, player.MusicPref);
  PutInt32s(bytes, offset::kBoothPoints, player.BoothPoints);
  return bytes;
}

TMidwayPlayer DecodePlayer(std::span<const uint8_t> bytes) {
  using namespace common;
  // Checked before any field is read, because the fixed offsets reach up to byte 183 whatever the
  // span holds. A wrong size throws instead of giving a half-filled player.
  if (bytes.size() != kPlayerRecordSize) throw std::logic_error("player record of wrong size");
  TMidwayPlayer player;
  player.Name = GetName(bytes, offset::kName);
  player.LastDay = GetInt32(bytes, offset::kLastDay);
  player.TicketsUsed = GetInt32(bytes, offset::kTicketsUsed);
  GetInt32s(bytes, offset::kPlays, player.Plays);
  GetInt32s(bytes, offset::kWins, player.Wins);
  GetInt32s(bytes, offset::kBest, player.Best);
  player.CareerPoints = GetInt32(bytes, offset::kCareerPoints);
  player.RangBell = GetByte(bytes, offset::kRangBell);
  player.MazeExits = GetInt32(bytes, offset::kMazeExits);
  GetBytes(bytes, offset::kBoothOpen, player.BoothOpen);
  GetBytes(bytes, offset::kEggFound, player.EggFound);
  player.FinalUnlocked = GetByte(bytes, offset::kFinalUnlocked);
  player.FinalAttempts = GetInt32(bytes, offset::kFinalAttempts);
  player.SeasonComplete = GetByte(bytes, offset::kSeasonComplete);
  player.Ending = GetByte(bytes, offset::kEnding);
  player.CompletedOn = GetInt32(bytes, offset::kCompletedOn);
  player.MusicPref = GetByte(bytes, offset::kMusicPref);
  GetInt32s(bytes, offset::kBoothPoints, player.BoothPoints);
  return player;
}

// Overwrites the whole player, so nothing from an earlier caller survives. LastDay is set to
// today, so a RollDay on the same day finds nothing to reset.
void NewPlayer(TMidwayPlayer& player, std::string_view name, int32_t today) {
  player = TMidwayPlayer{};
  player.Name = std::string(common::CutName(name));
  player.LastDay = today;
  // Index 0 is booth 1, the one booth open to a new caller.
  player.BoothOpen[0] = 1;
}

namespace {

common::TSeasonFile PlayerFile(const std::filesystem::path& dir) {
  return {PlayerFilePath(dir), LockPath(dir), "", kPlayerRecordSize};
}

}  // namespace

// Prepares a fresh record as the one to add if the name has none yet. The player is then decoded
// from the bytes that come back, not copied from the fresh record, so a returning caller gets the
// stored counters.
int32_t FindOrAddPlayer(const std::filesystem::path& dir, doorkit::Clock& clock,
                        std::string_view name, TMidwayPlayer& player) {
  TMidwayPlayer added;
  NewPlayer(added, name, common::TodayStamp(clock));
  const common::TFoundRecord found =
      common::FindOrAddRecord(PlayerFile(dir), clock, name, EncodePlayer(added));
  player = DecodePlayer(found.Bytes);
  return static_cast<int32_t>(found.Slot);
}

void WritePlayer(const std::filesystem::path& dir, doorkit::Clock& clock, int32_t slot,
                 const TMidwayPlayer& player) {
  common::WriteRecordAt(PlayerFile(dir), clock, slot, EncodePlayer(player));
}

// For callers that already hold the lock, for example to keep it across several steps; it passes
// the guard on where the other overload passes the clock.
void WritePlayer(const std::filesystem::path& dir, const common::LockGuard& held, int32_t slot,
                 const TMidwayPlayer& player) {
  common::WriteRecordAt(PlayerFile(dir), held, slot, EncodePlayer(player));
}

// Replaces the contents of out with at most kMaxBoardPlayers records in the order they are read,
// and returns how many there are. A record of the wrong size throws from DecodePlayer, leaving out
// with those decoded before it.
int ReadAllPlayers(const std::filesystem::path& dir, doorkit::Clock& clock,
                   std::vector<TMidwayPlayer>& out) {
  out.clear();
  for (const common::RecordBytes& bytes :
       common::ReadRecords(PlayerFile(dir), clock, kMaxBoardPlayers)) {
    out.push_back(DecodePlayer(bytes));
  }
  return static_cast<int>(out.size());
}

void LoadPlayer(TSession& session, std::string_view name) {
  doorkit::Clock& clock = session.kit.GetClock();
  // Cleared first, so that if the lookup throws, a later SavePlayer cannot write to a slot left
  // from before.
  session.PlayerSlot = -1;
  session.PlayerSlot = FindOrAddPlayer(session.dir, clock, name, session.player);
  // Runs after the slot is set, since SavePlayer would otherwise return without writing. The file
  // is written only when the day has changed.
  if (RollDay(session.player, common::TodayStamp(clock))) SavePlayer(session);
  // A win whose hero row was lost (a kill or a failed append before the row was written).
  if (session.player.SeasonComplete != 0) RestoreHeroRow(session.dir, clock, session.player);
}

void SavePlayer(TSession& session) {
  // Covers both a player not yet loaded and tour mode, which sets the slot to -1.
  if (session.PlayerSlot < 0) return;
  WritePlayer(session.dir, session.kit.GetClock(), session.PlayerSlot, session.player);
}

int ReadAllPlayers(TSession& session, std::vector<TMidwayPlayer>& out) {
  return ReadAllPlayers(session.dir, session.kit.GetClock(), out);
}

}  // namespace midway
