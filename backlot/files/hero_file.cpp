/*
 * Keeps the list of finished callers, in a file that shares its lock with the player records. A
 * win saves the caller's record and the hero row under one hold of that lock, and loading a
 * finished caller later puts back a row that was lost.
 */
#include "backlot/files/hero_file.h"

#include <string>

#include "backlot/files/player_file.h"
#include "common/date_stamp.h"
#include "common/hero_rows.h"
#include "common/name_match.h"
#include "common/season_file.h"

namespace backlot {

std::filesystem::path HeroFilePath(const std::filesystem::path& dir) {
  return dir / common::kBacklotHeroFile;
}

namespace {

// Uses the player file's LockPath, which is what lets SaveBacklotWinner cover both files with one
// lock.
common::TSeasonFile HeroFile(const std::filesystem::path& dir) {
  return {HeroFilePath(dir), LockPath(dir), "lock\n", common::kBacklotHeroSize};
}

}  // namespace

void AppendBacklotHero(const std::filesystem::path& dir, doorkit::Clock& clock,
                       std::string_view name, int ending) {
  TBacklotHero hero;
  hero.Name = std::string(common::CutName(name));
  hero.Ending = static_cast<uint8_t>(ending);
  hero.CompletedOn = common::TodayStamp(clock);
  // Adds a row without looking for an earlier one, unlike SaveBacklotWinner and
  // RestoreBacklotHeroRow.
  common::AppendRecord(HeroFile(dir), clock, common::EncodeMidwayHero(hero));
}

void AppendBacklotHero(TSession& s, std::string_view name, int ending) {
  AppendBacklotHero(s.dir, s.kit.GetClock(), name, ending);
}

// Ending and CompletedOn must already be set in s.player, since both the record and the row are
// taken from it.
void SaveBacklotWinner(TSession& s) {
  if (s.PlayerSlot < 0) return;
  const TBacklotPlayer& p = s.player;
  const common::TSeasonFile heroes = HeroFile(s.dir);
  const common::LockGuard lock(heroes.LockPath, s.kit.GetClock(), heroes.LockContent);
  // The record goes first: if the row then fails, the next load sees a finished season and
  // restores it.
  WriteBacklotPlayer(s.dir, lock, s.PlayerSlot, p);
  common::AddHeroRow(heroes, lock, common::HeroRow(p.Name, p.Ending, p.CompletedOn));
}

void RestoreBacklotHeroRow(TSession& s) {
  if (s.PlayerSlot < 0) return;
  const TBacklotPlayer& p = s.player;
  common::RestoreHeroRow(HeroFile(s.dir), s.kit.GetClock(), p.Name, p.Ending, p.CompletedOn);
}

std::vector<TBacklotHero> ReadBacklotHeroes(const std::filesystem::path& dir,
                                            doorkit::Clock& clock) {
  std::vector<TBacklotHero> heroes;
  for (const common::RecordBytes& bytes : common::ReadRecords(HeroFile(dir), clock, kMaxHeroes)) {
    heroes.push_back(common::DecodeMidwayHero(bytes));
  }
  return heroes;
}

}  // namespace backlot
