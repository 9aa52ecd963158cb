#include "midway/hero_file.h"

#include <algorithm>
#include <stdexcept>

#include "common/date_stamp.h"
#include "common/lock_file.h"
#include "common/record_file.h"
#include "midway/player_file.h"

namespace midway {

std::filesystem::path HeroFilePath(const std::filesystem::path& dir) {
  return dir / common::kMidwayHeroFile;
}

void AddHero(const std::filesystem::path& dir, doorkit::Clock& clock, std::string_view name,
             int ending) {
  TMidwayHero hero;
  hero.Name = std::string(name);
  hero.Ending = static_cast<uint8_t>(ending);
  hero.CompletedOn = common::TodayStamp(clock);
  const HeroBytes bytes = EncodeHero(hero);

  common::LockGuard lock(LockPath(dir), clock);
  common::RecordFile file(HeroFilePath(dir), kHeroRecordSize);
  file.Open(common::RecordOpen::ReadWriteCreate);
  file.Write(file.Count(), bytes);
  file.Close();
}

int ReadHeroes(const std::filesystem::path& dir, doorkit::Clock& clock,
               std::vector<TMidwayHero>& out) {
  out.clear();
  if (!std::filesystem::exists(HeroFilePath(dir))) return 0;
  common::LockGuard lock(LockPath(dir), clock);
  common::RecordFile file(HeroFilePath(dir), kHeroRecordSize);
  if (!file.Open(common::RecordOpen::ReadOnly)) return 0;
  const int64_t count = std::min<int64_t>(file.Count(), kMaxHeroes);
  HeroBytes bytes{};
  for (int64_t index = 0; index < count; ++index) {
    file.Read(index, bytes);
    out.push_back(DecodeHero(bytes));
  }
  file.Close();
  return static_cast<int>(count);
}

void AddHero(TSession& session, std::string_view name, int ending) {
  AddHero(session.dir, session.kit.GetClock(), name, ending);
}

int ReadHeroes(TSession& session, std::vector<TMidwayHero>& out) {
  return ReadHeroes(session.dir, session.kit.GetClock(), out);
}

}  // namespace midway
