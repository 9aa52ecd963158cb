/*
 * Appends finished players to the season's heroes file and reads them back. Both directions go
 * through HeroFile, so they use the same path, lock and record size. The TSession overloads only
 * supply the session's directory and clock.
 */
#include "midway/hero_file.h"

#include <stdexcept>

#include "common/date_stamp.h"
#include "common/record_io.h"
#include "common/season_file.h"
#include "midway/player_file.h"

namespace midway {

std::filesystem::path HeroFilePath(const std::filesystem::path& dir) {
  return dir / common::kMidwayHeroFile;
}

namespace {

common::TSeasonFile HeroFile(const std::filesystem::path& dir) {
  return {HeroFilePath(dir), LockPath(dir), "", kHeroRecordSize};
}

}  // namespace

void AddHero(const std::filesystem::path& dir, doorkit::Clock& clock, std::string_view name,
             int ending) {
  TMidwayHero hero;
  hero.Name = std::string(name);
  // One byte is stored, so ending must lie in 0-255.
  hero.Ending = static_cast<uint8_t>(ending);
  hero.CompletedOn = common::TodayStamp(clock);
  common::AppendRecord(HeroFile(dir), clock, EncodeHero(hero));
}

int ReadHeroes(const std::filesystem::path& dir, doorkit::Clock& clock,
               std::vector<TMidwayHero>& out) {
  // Cleared before the read, so a read that throws leaves out empty rather than holding old
  // heroes.
  out.clear();
  for (const common::RecordBytes& bytes : common::ReadRecords(HeroFile(dir), clock, kMaxHeroes)) {
    out.push_back(DecodeHero(bytes));
  }
  return static_cast<int>(out.size());
}

void AddHero(TSession& session, std::string_view name, int ending) {
  AddHero(session.dir, session.kit.GetClock(), name, ending);
}

int ReadHeroes(TSession& session, std::vector<TMidwayHero>& out) {
  return ReadHeroes(session.dir, session.kit.GetClock(), out);
}

}  // namespace midway
