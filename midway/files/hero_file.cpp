/*
 * Keeps the season's hero list, using the same lock as the player file so that both can change in
 * one step. The AddHero forms lead to the one that takes a held lock, which does the append.
 * SaveWinner uses that form to store a win, and RestoreHeroRow repairs a list that lacks the row.
 */
#include "midway/files/hero_file.h"

#include <stdexcept>

#include "common/date_stamp.h"
#include "common/hero_rows.h"
#include "common/name_match.h"
#include "common/record_io.h"
#include "common/season_file.h"
#include "common/text.h"
#include "midway/files/player_file.h"

namespace midway {

std::filesystem::path HeroFilePath(const std::filesystem::path& dir) {
  return dir / common::kMidwayHeroFile;
}

namespace {

common::TSeasonFile HeroFile(const std::filesystem::path& dir) {
  return {HeroFilePath(dir), LockPath(dir), "", kHeroRecordSize};
}

}  // namespace

bool AddHero(const std::filesystem::path& dir, const common::LockGuard& held,
             const TMidwayHero& hero) {
  return common::AddHeroRow(HeroFile(dir), held, hero);
}

bool AddHero(const std::filesystem::path& dir, doorkit::Clock& clock, std::string_view name,
             int ending) {
  TMidwayHero hero;
  hero.Name = std::string(common::CutName(name));
  hero.Ending = static_cast<uint8_t>(ending);
  hero.CompletedOn = common::TodayStamp(clock);
  // The lock is taken here once and handed on; the form called next expects it held and takes none
  // itself.
  const common::LockGuard lock(LockPath(dir), clock);
  return AddHero(dir, lock, hero);
}

void SaveWinner(TSession& session) {
  if (session.PlayerSlot < 0) return;
  const TMidwayPlayer& player = session.player;
  const common::LockGuard lock(LockPath(session.dir), session.kit.GetClock());
  // The player record goes first. If the hero append then fails, the record already says the
  // season is complete, and LoadPlayer uses that to restore the row at the next visit.
  WritePlayer(session.dir, lock, session.PlayerSlot, player);
  AddHero(session.dir, lock, common::HeroRow(player.Name, player.Ending, player.CompletedOn));
}

void RestoreHeroRow(const std::filesystem::path& dir, doorkit::Clock& clock,
                    const TMidwayPlayer& player) {
  common::RestoreHeroRow(HeroFile(dir), clock, player.Name, player.Ending, player.CompletedOn);
}

int ReadHeroes(const std::filesystem::path& dir, doorkit::Clock& clock,
               std::vector<TMidwayHero>& out) {
  // Cleared before the read, so a read that throws leaves the list empty rather than holding old
  // rows.
  out.clear();
  for (const common::RecordBytes& bytes : common::ReadRecords(HeroFile(dir), clock, kMaxHeroes)) {
    out.push_back(DecodeHero(bytes));
  }
  return static_cast<int>(out.size());
}

bool AddHero(TSession& session, std::string_view name, int ending) {
  return AddHero(session.dir, session.kit.GetClock(), name, ending);
}

int ReadHeroes(TSession& session, std::vector<TMidwayHero>& out) {
  return ReadHeroes(session.dir, session.kit.GetClock(), out);
}

}  // namespace midway
