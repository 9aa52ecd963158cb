/*
 * Builds a finisher's row and adds it through one find-or-add step under the season's lock, so a
 * repeated call leaves the list as it is.
 */
#include "common/hero_rows.h"

#include <string>

#include "common/date_stamp.h"
#include "common/name_match.h"
#include "common/text.h"

namespace common {

TMidwayHero HeroRow(std::string_view name, int ending, int32_t completedOn) {
  TMidwayHero hero;
  // Trimmed before the cut, so leading blanks use up none of the stored bytes.
  hero.Name = std::string(CutName(Trim(name)));
  hero.Ending = static_cast<uint8_t>(ending);
  hero.CompletedOn = completedOn;
  return hero;
}

bool AddHeroRow(const TSeasonFile& heroes, const LockGuard& held, const TMidwayHero& hero) {
  return FindOrAddRecord(heroes, held, hero.Name, EncodeMidwayHero(hero)).Added;
}

void RestoreHeroRow(const TSeasonFile& heroes, doorkit::Clock& clock, std::string_view name,
                    int ending, int32_t completedOn) {
  const int32_t day = completedOn > 0 ? completedOn : TodayStamp(clock);
  const LockGuard lock(heroes.LockPath, clock, heroes.LockContent);
  // A false result only means the name is listed already, so it is dropped.
  AddHeroRow(heroes, lock, HeroRow(name, ending, day));
}

}  // namespace common
