/*
 * Moves the caller's record between the session and the file: looked up by name once, then
 * rewritten by slot number. LoadOrCreatePlayer has to run before SavePlayer, because it fills both
 * the session's player and the slot the save goes to. Records are encoded on the way out and
 * decoded into range on the way in.
 */
#include "island/files/player_file.h"

#include "common/name_match.h"
#include "common/player_rules.h"
#include "island/files/player_codec.h"
#include "island/shell/calendar.h"

namespace island {

std::filesystem::path IslandLockPath(const std::filesystem::path& dir) { return dir / "jamb3.lck"; }

std::filesystem::path PlayerFilePath(const std::filesystem::path& dir) {
  return dir / "jmb3play.dat";
}

common::TSeasonFile IslandFile(const std::filesystem::path& path, size_t recordSize) {
  return {path, IslandLockPath(path.parent_path()), "lock\n", recordSize};
}

TIslandPlayer NewPlayer(std::string_view name, int32_t today) {
  TIslandPlayer p;
  p.Name = std::string(common::CutName(name));
  p.FirstDate = today;
  p.LastDate = today;
  p.DaysPlayed = 1;
  p.Act = 1;
  p.NextStory = 1;
  p.RegionX = kStrandRegionX;
  p.RegionY = kStrandRegionY;
  p.PosX = kStrandPosX;
  p.PosY = kStrandPosY;
  return p;
}

// On an unchanged date it stops before the count, so a second visit the same day adds no day
// played.
bool RefreshDay(TIslandPlayer& player, int32_t today) {
  if (!common::RollDay(player.LastDate, player.TicketsUsed, today)) return false;
  player.TodayFlags = 0;
  if (player.DaysPlayed < INT32_MAX) ++player.DaysPlayed;
  return true;
}

void LoadOrCreatePlayer(TSession& s, std::string_view name) {
  // Cleared first, so that if the lookup throws, a later SavePlayer writes nothing instead of
  // using an older slot.
  s.PlayerSlot = -1;
  const int32_t today = IslandDate(s);
  const common::TFoundRecord found =
      common::FindOrAddRecord(IslandFile(PlayerFilePath(s.dir), kPlayerRecordSize), s.clock, name,
                              EncodePlayer(NewPlayer(name, today)));
  s.player = DecodePlayer(found.Bytes);
  s.PlayerSlot = static_cast<int32_t>(found.Slot);
  if (RefreshDay(s.player, today)) SavePlayer(s);
}

void SavePlayer(TSession& s) {
  if (s.PlayerSlot < 0) return;
  common::WriteRecordAt(IslandFile(PlayerFilePath(s.dir), kPlayerRecordSize), s.clock, s.PlayerSlot,
                        EncodePlayer(s.player));
}

std::vector<TIslandPlayer> LoadAllPlayers(TSession& s, int maxIndex) {
  std::vector<TIslandPlayer> out;
  // maxIndex is the last index wanted: 200 asks for 201 records. Widening before the + 1 keeps
  // INT_MAX from overflowing.
  for (const common::RecordBytes& bytes : common::ReadRecords(
           IslandFile(PlayerFilePath(s.dir), kPlayerRecordSize), s.clock, int64_t{maxIndex} + 1)) {
    out.push_back(DecodePlayer(bytes));
  }
  return out;
}

}  // namespace island
