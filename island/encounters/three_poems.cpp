/*
 * Answers true on the call that first finds egg 1 under the caller's trimmed name in both earlier
 * seasons' records. The flag is saved before the answer, so the caller must act on it at once.
 */
#include "island/encounters/three_poems.h"

#include "common/season_one_records.h"
#include "common/season_two_records.h"
#include "common/text.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"

namespace island {

bool ThreePoemsComplete(TSession& s) {
  TIslandPlayer& p = s.player;
  if (HasStory(p, kThreeSeasonPoem)) return false;
  const std::string name = common::Trim(p.Name);
  const auto one = common::FindMidwayPlayer(s.dir, name);
  if (!one || one->EggFound[0] == 0) return false;
  const auto two = common::FindBacklotPlayer(s.dir, name);
  if (!two || two->EggFound[0] == 0) return false;
  SetStory(p, kThreeSeasonPoem);
  SavePlayer(s);
  return true;
}

}  // namespace island
