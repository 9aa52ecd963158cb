#include "midway/player_file.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/date_stamp.h"
#include "common/lock_file.h"
#include "common/name_match.h"
#include "common/record_file.h"
#include "midway/player_rules.h"

namespace midway {

std::filesystem::path LockPath(const std::filesystem::path& dir) { return dir / "jamb.lck"; }

std::filesystem::path PlayerFilePath(const std::filesystem::path& dir) {
  return dir / common::kMidwayPlayerFile;
}

void NewPlayer(TMidwayPlayer& player, std::string_view name, int32_t today) {
  player = TMidwayPlayer{};
  player.Name = std::string(common::CutName(name));
  player.LastDay = today;
  player.BoothOpen[0] = 1;
}

int32_t FindOrAddPlayer(const std::filesystem::path& dir, doorkit::Clock& clock,
                        std::string_view name, TMidwayPlayer& player) {
  common::LockGuard lock(LockPath(dir), clock);
  common::RecordFile file(PlayerFilePath(dir), kPlayerRecordSize);
  file.Open(common::RecordOpen::ReadWriteCreate);
  const int64_t count = file.Count();
  PlayerBytes bytes{};
  for (int64_t slot = 0; slot < count; ++slot) {
    file.Read(slot, bytes);
    TMidwayPlayer stored = DecodePlayer(bytes);
    if (common::NamesMatch(name, stored.Name)) {
      file.Close();
      player = std::move(stored);
      return static_cast<int32_t>(slot);
    }
  }
  if (count >= INT32_MAX) throw std::runtime_error("jambplay.dat is full");
  TMidwayPlayer added;
  NewPlayer(added, name, common::TodayStamp(clock));
  file.Write(count, EncodePlayer(added));
  file.Close();
  player = std::move(added);
  return static_cast<int32_t>(count);
}

void WritePlayer(const std::filesystem::path& dir, doorkit::Clock& clock, int32_t slot,
                 const TMidwayPlayer& player) {
  common::LockGuard lock(LockPath(dir), clock);
  common::RecordFile file(PlayerFilePath(dir), kPlayerRecordSize);
  if (!file.Open(common::RecordOpen::ReadWrite)) {
    throw std::runtime_error("cannot save the player: jambplay.dat has disappeared");
  }
  // Writing past the end would leave a gap of empty records; the file has been replaced.
  if (slot >= file.Count()) {
    file.Close();
    throw std::runtime_error("cannot save the player: jambplay.dat is shorter than it was");
  }
  file.Write(slot, EncodePlayer(player));
  file.Close();
}

int ReadAllPlayers(const std::filesystem::path& dir, doorkit::Clock& clock,
                   std::vector<TMidwayPlayer>& out) {
  out.clear();
  common::LockGuard lock(LockPath(dir), clock);
  common::RecordFile file(PlayerFilePath(dir), kPlayerRecordSize);
  if (!file.Open(common::RecordOpen::ReadOnly)) return 0;
  const int64_t count = std::min<int64_t>(file.Count(), kMaxBoardPlayers);
  PlayerBytes bytes{};
  for (int64_t slot = 0; slot < count; ++slot) {
    file.Read(slot, bytes);
    out.push_back(DecodePlayer(bytes));
  }
  file.Close();
  return static_cast<int>(count);
}

void LoadPlayer(TSession& session, std::string_view name) {
  doorkit::Clock& clock = session.kit.GetClock();
  session.PlayerSlot = -1;
  session.PlayerSlot = FindOrAddPlayer(session.dir, clock, name, session.player);
  if (RollDay(session.player, common::TodayStamp(clock))) SavePlayer(session);
}

void SavePlayer(TSession& session) {
  if (session.PlayerSlot < 0) return;
  WritePlayer(session.dir, session.kit.GetClock(), session.PlayerSlot, session.player);
}

int ReadAllPlayers(TSession& session, std::vector<TMidwayPlayer>& out) {
  return ReadAllPlayers(session.dir, session.kit.GetClock(), out);
}

}  // namespace midway
