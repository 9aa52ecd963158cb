/*
 * Picks one line of advice by testing the caller's progress in story order and returning at the
 * first step not yet done. The order of the tests is the order of the hints, so a later goal stays
 * hidden while an earlier one is open.
 */
#include "island/boards/gull_hint.h"

#include "island/files/player_rules.h"

namespace island {

std::string GullHint(const TSession& s) {
  const TIslandPlayer& p = s.player;
  if (!HasStory(p, kStrikerRelit)) return "kraa: \"THE PILLAR.  ON THE SAND.  LIFT IT.\"";
  if (!p.RockslideShifted) return "kraa: \"STRIKE THREE TIMES.  THE ROCKS HEAR.\"";
  // Relit is indexed by booth number minus one, so this is booth 2.
  if (!p.Relit[1]) return "kraa: \"A BLACK PEARL.  WHERE THE WATER IS WARM.\"";
  if (!p.Relit[2]) return "kraa: \"BOARDS.  THE OLD SHOW HAS BOARDS.  EAST END.\"";
  if (!p.Relit[3]) return "kraa: \"A LONG BRANCH.  THE TREES HAVE ONE.\"";
  if (!p.Relit[4]) return "kraa: \"OIL.  IN THE WRECK'S BELLY.  WHEN THE SEA IS LOW.\"";
  if (!p.Relit[5]) return "kraa: \"THE CAVE OPENS FOR LOW WATER.  BRING NERVE.\"";
  if (p.Act == 1) return "kraa: \"THE SHOW IS COMING.  KEEP THE LIGHTS ON.\"";
  if (!HasStory(p, kTroupeToldAll)) return "kraa: \"ONE STORY A DAY.  THE WAGONS.  GO.\"";
  // The number comes from the configuration, so the hint agrees with the win count DueMilestone
  // tests.
  if (!p.ManorOpen) {
    return "kraa: \"" + std::to_string(s.config.ManorWins) +
           " WINS.  THE HOUSE COUNTS.  SO DO WE.\"";
  }
  if (p.Finished) return "kraa: \"...you again.  fine.  SIT.\"";
  return "kraa: \"THE HILL.  THE DOOR.  YOU KNOW.\"";
}

}  // namespace island
