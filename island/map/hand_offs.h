#pragma once
// What the walking map hands to the other parts of the island: a tile stepped on or a key
// pressed. Each hand-off is one function here.
#include "island/files/player_record.h"
#include "island/session.h"

namespace island {

// A troupe story waits in the region today: act two or later, the story not all told, and
// the next story (1..8) told in that region.
bool TroupeStoryDue(const TIslandPlayer& p, int region);

void OnLiveGlint(TSession& s, int region);  // beachcombing
// The lean-to; true when the caller chose to sleep (the walk ends).
bool OnCamp(TSession& s);
void OnJim(TSession& s);
void OnGulls(TSession& s);
void OnKeeper(TSession& s);  // the lighthouse rail, then the keeper
void OnManorDoor(TSession& s);
void OnWreckHold(TSession& s);
void OnRoyalJames(TSession& s);
void OnSongHollow(TSession& s);
void OnWarmPool(TSession& s);
void OnRoost(TSession& s);
void OnTroupeStory(TSession& s);
void OnWagons(TSession& s);

void OnHelpKey(TSession& s);     // [?]
void OnBoardsKey(TSession& s);   // [H]
void OnJournalKey(TSession& s);  // [J]
void OnPocketsKey(TSession& s);  // [V]
void OnCallOutKey(TSession& s);  // [Y]

}  // namespace island
