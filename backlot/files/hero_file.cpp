#include "backlot/files/hero_file.h"

#include <algorithm>
#include <string>

#include "backlot/files/player_file.h"
#include "common/date_stamp.h"
#include "common/lock_file.h"
#include "common/name_match.h"
#include "common/record_file.h"

namespace backlot {

std::filesystem::path HeroFilePath(const std::filesystem::path& dir) {
  return dir / "jmb2hero.dat";
}

void AppendBacklotHero(const std::filesystem::path& dir, doorkit::Clock& clock,
                       std::string_view name, int ending) {
  TBacklotHero hero;
  hero.Name = std::string(common::CutName(name));
  hero.Ending = static_cast<uint8_t>(ending);
  hero.CompletedOn = common::TodayStamp(clock);
  const common::MidwayHeroBytes bytes = common::EncodeMidwayHero(hero);

  common::LockGuard lock(LockPath(dir), clock, "lock\n");
  common::RecordFile file(HeroFilePath(dir), common::kMidwayHeroSize);
  file.Open(common::RecordOpen::ReadWriteCreate);
  file.Write(file.Count(), bytes);
  file.Close();
}

void AppendBacklotHero(TSession& s, std::string_view name, int ending) {
  AppendBacklotHero(s.dir, s.kit.GetClock(), name, ending);
}

std::vector<TBacklotHero> ReadBacklotHeroes(const std::filesystem::path& dir) {
  std::vector<TBacklotHero> heroes;
  common::RecordFile file(HeroFilePath(dir), common::kMidwayHeroSize);
  if (!file.Open(common::RecordOpen::ReadOnly)) return heroes;
  const int64_t count = std::min<int64_t>(file.Count(), kMaxHeroes);
  common::MidwayHeroBytes bytes{};
  for (int64_t i = 0; i < count; ++i) {
    file.Read(i, bytes);
    heroes.push_back(common::DecodeMidwayHero(bytes));
  }
  file.Close();
  return heroes;
}

}  // namespace backlot
