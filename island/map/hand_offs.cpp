/*
 * Passes what the caller stepped on or pressed to the scene that serves it, so that the walking
 * code need not know the headers of the camp, the manor or the legacy screens. Nothing is stored
 * here: the session goes through, and among the hand-offs only OnCamp brings an answer back.
 * TroupeStoryDue is a rule rather than a hand-off, shared by the step onto an 'N' cell and the
 * drawing of it.
 */
#include "island/map/hand_offs.h"

#include <array>

#include "island/camp/camp.h"
#include "island/encounters/encounters.h"
#include "island/files/player_rules.h"
#include "island/legacy/legacy_screens.h"
#include "island/manor/manor.h"
#include "island/manor/manor_rules.h"
#include "island/map/regions.h"
#include "island/map/walk_screen.h"
#include "island/screen/journal.h"
#include "island/screen/pockets.h"

namespace island {

bool TroupeStoryDue(const TIslandPlayer& p, int region) {
  // Tested before StoryRegion, which is thus asked only about stories 1 to 8; a NextStory of 0 or
  // 9 means nothing is due.
  if (p.Act < 2 || HasStory(p, kTroupeToldAll) || p.NextStory < 1 || p.NextStory > 8) {
    return false;
  }
  return StoryRegion(p.NextStory) == region;
}

void OnLiveGlint(TSession& s, int region) { CombGlint(s, region); }
bool OnCamp(TSession& s) { return VisitCamp(s); }
void OnJim(TSession& s) { VisitJim(s); }
void OnGulls(TSession& s) { VisitGulls(s); }
void OnKeeper(TSession& s) {
  ShowRail(s);
  VisitKeeper(s);
}
void OnManorDoor(TSession& s) { VisitManor(s); }
void OnWreckHold(TSession& s) { DiveHold(s); }
void OnRoyalJames(TSession& s) { VisitWreck(s); }
void OnSongHollow(TSession& s) { VisitSongHollow(s); }
void OnWarmPool(TSession& s) { VisitWarmPool(s); }
void OnRoost(TSession& s) { VisitRoost(s); }
void OnTroupeStory(TSession& s) { TellTroupeStory(s); }
void OnWagons(TSession& s) { VisitWinterQuarters(s); }

void OnJournalKey(TSession& s) { ShowJournal(s); }
void OnPocketsKey(TSession& s) { ShowPockets(s); }
void OnCallOutKey(TSession& s) { CallOut(s); }

}  // namespace island
