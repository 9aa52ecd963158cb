/*
 * Checks, for a caller whose kThreeSeasonPoem flag is still clear, whether the Season One records
 * under their trimmed name show the first egg.
 */
#include "island/encounters/poem_trilogy.h"

#include "common/season_one_records.h"
#include "common/text.h"
#include "island/encounters/encounters.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"

namespace island {

namespace {

bool FoundInSeasonOne(TSession& s, const std::string& name) {
  // The lookup may find nobody; the && then answers false before the result is read. Index 0 is
  // egg 1.
  const auto midway = common::FindMidwayPlayer(s.dir, name);
  return midway && midway->EggFound[0] != 0;
}

bool FoundInSeasonTwo(TSession&, const std::string&) { return false; }

}  // namespace

void PoemsOfThreeSeasons(TSession& s) {
  TIslandPlayer& p = s.player;
  if (HasStory(p, kThreeSeasonPoem)) return;
  const std::string name = common::Trim(p.Name);
  if (!FoundInSeasonOne(s, name) || !FoundInSeasonTwo(s, name)) return;
  SetStory(p, kThreeSeasonPoem);
  SavePlayer(s);
  ShowPoemTrilogy(s);
}

}  // namespace island
