#include "island/map/hand_offs.h"

#include <array>

#include "island/files/player_rules.h"
#include "island/legacy/legacy_screens.h"
#include "island/manor/manor.h"
#include "island/manor/manor_rules.h"
#include "island/map/regions.h"
#include "island/map/walk_screen.h"
#include "island/screen/journal.h"
#include "island/screen/pockets.h"

namespace island {
namespace {

void NotOpenYet(TSession& s, const char* what) { SetMessage(s, what, ""); }

}  // namespace

bool TroupeStoryDue(const TIslandPlayer& p, int region) {
  if (p.Act < 2 || HasStory(p, kTroupeToldAll) || p.NextStory < 1 || p.NextStory > 8) {
    return false;
  }
  return StoryRegion(p.NextStory) == region;
}

void OnLiveGlint(TSession& s, int) {
  NotOpenYet(s, "Something glints in the sand.  Beachcombing is not open yet.");
}
bool OnCamp(TSession& s) {
  NotOpenYet(s, "Your lean-to.  The camp is not open yet.");
  return false;
}
void OnJim(TSession& s) { NotOpenYet(s, "One-Eyed Jim's shop is not open yet."); }
void OnGulls(TSession& s) { NotOpenYet(s, "The gulls look at you.  Their rock is not open yet."); }
void OnKeeper(TSession& s) {
  ShowRail(s);
  NotOpenYet(s, "The lighthouse keeper is not open yet.");
}
void OnManorDoor(TSession& s) { VisitManor(s); }
void OnWreckHold(TSession& s) { NotOpenYet(s, "The wreck's hold is not open yet."); }
void OnRoyalJames(TSession& s) { NotOpenYet(s, "The Royal James's nameplate is not open yet."); }
void OnSongHollow(TSession& s) { NotOpenYet(s, "Song Hollow is not open yet."); }
void OnWarmPool(TSession& s) { NotOpenYet(s, "The warm pool is not open yet."); }
void OnRoost(TSession& s) { NotOpenYet(s, "The gull's roost is not open yet."); }
void OnTroupeStory(TSession& s) { TellTroupeStory(s); }
void OnWagons(TSession& s) { VisitWinterQuarters(s); }

void OnJournalKey(TSession& s) { ShowJournal(s); }
void OnPocketsKey(TSession& s) { ShowPockets(s); }
void OnCallOutKey(TSession& s) { NotOpenYet(s, "Calling out is not open yet."); }

}  // namespace island
