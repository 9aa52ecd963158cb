#pragma once
// The season's milestones: the rockslide, the tide chart, the island lit, the boats in the fog
// and the Manor door, each happening once, in a fixed order, with its screen.
#include "island/files/player_record.h"
#include "island/session.h"
#include "island/shell/config.h"

namespace island {

// The numbers pick the title, tune and colour; the boats are tested before the Manor door.
enum TMilestone : int {
  kNoMilestone = 0,
  kRockslideShifts = 1,
  kSmellItComing = 2,
  kIslandLit = 3,
  kManorDoorOpen = 4,
  kBoatsInTheFog = 5,
};

// The first milestone due for this record, without marking it.
TMilestone DueMilestone(const TIslandPlayer& p, const TConfig& config, int daysAshore);
// Gives the milestone its mark (and what comes with it), so it is never due again.
void MarkMilestone(TIslandPlayer& p, TMilestone milestone);

// The first milestone due, marked; kNoMilestone when none is.
TMilestone NextMilestone(TSession& s);
void ShowMilestone(TSession& s, TMilestone milestone);
// Every milestone due, one after another, each saved before its screen shows.
void RunMilestones(TSession& s);

}  // namespace island
