/*
 * Stores callers as fixed-size records, encoded and decoded by the common code and reached under
 * the season's lock. LoadBacklotPlayer finds or adds the record, rolls the night over and leaves
 * the slot in the session; later saves write the whole record back to that slot. A negative slot
 * means there is nothing to write.
 */
#include "backlot/files/player_file.h"

#include <string>

#include "backlot/files/hero_file.h"
#include "common/date_stamp.h"
#include "common/name_match.h"
#include "common/player_rules.h"
#include "common/season_file.h"

namespace backlot {

std::filesystem::path LockPath(const std::filesystem::path& dir) { return dir / "jamb2.lck"; }

std::filesystem::path PlayerFilePath(const std::filesystem::path& dir) {
  return dir / common::kBacklotPlayerFile;
}

PlayerBytes EncodePlayer(const TBacklotPlayer& p) { return common::EncodeBacklotPlayer(p); }

TBacklotPlayer DecodePlayer(std::span<const uint8_t> bytes) {
  return common::DecodeBacklotPlayer(bytes);
}

TBacklotPlayer NewBacklotPlayer(std::string_view name, int32_t today) {
  TBacklotPlayer p;
  p.Name = std::string(common::CutName(name));
  // BoothOpen counts from 0, so this is booth 1. Fields not set here keep the record's defaults.
  p.BoothOpen[0] = 1;
  p.StoryVisit = 1;
  p.LastDay = today;
  return p;
}

bool RollNight(TBacklotPlayer& player, int32_t today) {
  if (!common::RollDay(player.LastDay, player.TicketsUsed, today)) return false;
  // Clears just these two bits; the other flags last beyond the night.
  player.Flags &= ~(kFreeRideUsed | kLuckSaveUsed);
  return true;
}

namespace {

common::TSeasonFile PlayerFile(const std::filesystem::path& dir) {
  return {PlayerFilePath(dir), LockPath(dir), "lock\n", kPlayerRecordSize};
}

}  // namespace

int32_t FindOrAddBacklotPlayer(const std::filesystem::path& dir, doorkit::Clock& clock,
                               std::string_view name, TBacklotPlayer& player) {
  // Built before the search, because finding and adding are one locked step; it is dropped when
  // the name is already on file.
  const TBacklotPlayer added = NewBacklotPlayer(name, common::TodayStamp(clock));
  const common::TFoundRecord found =
      common::FindOrAddRecord(PlayerFile(dir), clock, name, EncodePlayer(added));
  player = DecodePlayer(found.Bytes);
  return static_cast<int32_t>(found.Slot);
}

void WriteBacklotPlayer(const std::filesystem::path& dir, doorkit::Clock& clock, int32_t slot,
                        const TBacklotPlayer& player) {
  common::WriteRecordAt(PlayerFile(dir), clock, slot, EncodePlayer(player));
}

// Writes under the caller's lock. Inside a locked step use this one, as the overload with a clock
// takes the same lock itself.
void WriteBacklotPlayer(const std::filesystem::path& dir, const common::LockGuard& held,
                        int32_t slot, const TBacklotPlayer& player) {
  common::WriteRecordAt(PlayerFile(dir), held, slot, EncodePlayer(player));
}

std::vector<TBacklotPlayer> ReadBacklotPlayers(const std::filesystem::path& dir,
                                               doorkit::Clock& clock) {
  std::vector<TBacklotPlayer> players;
  for (const common::RecordBytes& bytes :
       common::ReadRecords(PlayerFile(dir), clock, kMaxBoardRecords)) {
    players.push_back(DecodePlayer(bytes));
  }
  return players;
}

void LoadBacklotPlayer(TSession& s, std::string_view name) {
  doorkit::Clock& clock = s.kit.GetClock();
  // Reset before the file access: if that throws, the session holds no slot, and a later save
  // cannot write over the previous caller's record.
  s.PlayerSlot = -1;
  s.player = TBacklotPlayer{};
  s.PlayerSlot = FindOrAddBacklotPlayer(s.dir, clock, name, s.player);
  // A record added just now already carries today's date, so normally only a returning caller is
  // saved here.
  if (RollNight(s.player, common::TodayStamp(clock))) SaveBacklotPlayer(s);
  if (s.player.SeasonComplete != 0) RestoreBacklotHeroRow(s);
}

void SaveBacklotPlayer(TSession& s) {
  if (s.PlayerSlot < 0) return;
  WriteBacklotPlayer(s.dir, s.kit.GetClock(), s.PlayerSlot, s.player);
}

}  // namespace backlot
