/*
 * Loads and stores caller records by slot number, encoding a whole record on the way out and
 * decoding it on the way in. LoadPlayer must come first in a session: it sets PlayerSlot, which
 * SavePlayer and SaveWinner rely on. The session forms pass the session's directory and clock to
 * the forms that do the work.
 */
#include "midway/files/player_file.h"

#include <stdexcept>
#include <string>

#include "common/date_stamp.h"
#include "common/name_match.h"
#include "common/record_io.h"
#include "common/season_file.h"
#include "midway/files/hero_file.h"
#include "midway/lot/player_rules.h"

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

namespace {

common::TSeasonFile PlayerFile(const std::filesystem::path& dir) {
  return {PlayerFilePath(dir), LockPath(dir), "", kPlayerRecordSize};
}

}  // namespace

int32_t FindOrAddPlayer(const std::filesystem::path& dir, doorkit::Clock& clock,
                        std::string_view name, TMidwayPlayer& player, bool* added) {
  // The new record is prepared before the search, so finding and appending can happen in one call
  // with no gap for another node to add the same name. When a match is found, this record is
  // simply dropped.
  TMidwayPlayer fresh;
  NewPlayer(fresh, name, common::TodayStamp(clock));
  const common::TFoundRecord found =
      common::FindOrAddRecord(PlayerFile(dir), clock, name, EncodePlayer(fresh));
  // Decoded from the returned bytes in both cases, so a new caller and a returning one take the
  // same path.
  player = DecodePlayer(found.Bytes);
  if (added != nullptr) *added = found.Added;
  return static_cast<int32_t>(found.Slot);
}

void WritePlayer(const std::filesystem::path& dir, doorkit::Clock& clock, int32_t slot,
                 const TMidwayPlayer& player) {
  common::WriteRecordAt(PlayerFile(dir), clock, slot, EncodePlayer(player));
}

void WritePlayer(const std::filesystem::path& dir, const common::LockGuard& held, int32_t slot,
                 const TMidwayPlayer& player) {
  // Takes no lock of its own, which lets SaveWinner write this record and the hero row under a
  // single one.
  common::WriteRecordAt(PlayerFile(dir), held, slot, EncodePlayer(player));
}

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
  // Reset before the search: if that throws, the session has no slot, and a later SavePlayer does
  // nothing instead of writing to the slot of an earlier caller.
  session.PlayerSlot = -1;
  session.PlayerSlot =
      FindOrAddPlayer(session.dir, clock, name, session.player, &session.FirstVisit);
  // The slot must be set by now, since SavePlayer uses it. The record is written back only when
  // RollDay returns true.
  if (RollDay(session.player, common::TodayStamp(clock))) SavePlayer(session);
  // A win whose hero row was lost (a kill or a failed append before the row was written).
  if (session.player.SeasonComplete != 0) RestoreHeroRow(session.dir, clock, session.player);
}

void SavePlayer(TSession& session) {
  if (session.PlayerSlot < 0) return;
  WritePlayer(session.dir, session.kit.GetClock(), session.PlayerSlot, session.player);
}

int ReadAllPlayers(TSession& session, std::vector<TMidwayPlayer>& out) {
  return ReadAllPlayers(session.dir, session.kit.GetClock(), out);
}

}  // namespace midway
