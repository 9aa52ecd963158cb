// The Manor door: closed by story, by wins, or open; the welcome; the whole end of the season
// when the house is beaten.
#include "common/screen_kit.h"
#include "common/text.h"
#include "common/text_format.h"
#include "island/files/hero_file.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/manor/manor.h"
#include "island/manor/manor_rules.h"
#include "island/manor/manor_screens.h"
#include "island/map/walk_screen.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/shell/calendar.h"

namespace island {
namespace {

// Answers a visit to the Manor from two fields of the record: a finished season gets a closing
// message, a shut door gets a reason, and an open one gets the welcome and a single Gauntlet
// attempt. A win is saved before the ending screens run, so a caller lost during them keeps it and
// can be brought back to the remaining steps. The reason at a shut door is the first that holds of
// act, untold stories and wins, and whichever it is, the door is marked as tried and saved.
void ShowLockedDoor(TSession& s) {
  TIslandPlayer& p = s.player;
  if (p.Act < 2) {
    SetMessage(s, "Locked - by story, not by key.  The house is waiting for the show.", "");
  } else if (!HasStory(p, kTroupeToldAll)) {
    SetMessage(s, "Locked.  The troupe still has things to tell you.  One a day.", "");
  } else {
    SetMessage(
        s,
        common::FormatText("Locked.  \"%d wins,\" says a voice behind it.  \"You're at %d.\"",
                           s.config.ManorWins, TotalWins(p)),
        "");
  }
  SetStory(p, kManorDoorTried);
  SavePlayer(s);
}

}  // namespace

// Waits for a key at the end, so the player can read the price in tickets before RunGauntlet takes
// it.
void ShowManorWelcome(TSession& s) {
  doorkit::Kit& kit = s.kit;
  NewManorScreen(kit, 1, "THE MANOR");
  WriteScene(
      kit,
      {{3, 7, "Warm light, after all that salt.  A long hall, a fire, a clock that ticks"},
       {4, 7, "a little slower than it should.  At the end, a table set for two:"},
       {5, 7, "good china, a deck of cards, three walnut shells."},
       {7, 3, "A kind-looking man in a good coat stands up to meet you."},
       {8, 3, "He has the Barker's smile, only older, and more of it."},
       {10, 3, "\"You relit my boardwalk.  Thank you.  Truly - it had gone so dark.\""},
       {11, 3, "\"Sit.  We'll settle up.  We'll do the accounting, you and I.\""},
       {12, 3, "\"But first - there is always a game before the accounting.\""},
       {13, 3, "\"House rules.  My house.\""},
       {15, 11, "THE GAUNTLET: one strike, one shell, one crab.  Beat the house's number."},
       {16, 11,
        common::FormatText("%d tickets an attempt.  Lose, and the door stays open.  He can wait.",
                           kGauntletTickets)}});
  DrawStatusBar(s);
  PressAnyKey(kit, 19);
}

// Sets every field of the ended season in memory and saves once at the end, so no save made here
// holds only part of it. The ending is stored in one byte, which the offers 1 to 3 fit.
void FinishSeason(TSession& s, int ending) {
  TIslandPlayer& p = s.player;
  p.Finished = 1;
  p.Ending = static_cast<uint8_t>(ending);
  p.FinishedDate = IslandDate(s);
  p.Act = 3;
  AddPocket(p, kBarkersKeys);
  p.RegionX = kStrandRegionX;
  p.RegionY = kStrandRegionY;
  p.PosX = kStrandPosX;
  p.PosY = kStrandPosY;
  SavePlayer(s);
}

void VisitManor(TSession& s) {
  TIslandPlayer& p = s.player;
  // Tested before ManorOpen, so a won season cannot be played again even while the door is still
  // marked open.
  if (p.Finished) {
    SetMessage(s, "The Manor.  The fire is out.  The chair is empty.  The door is yours.",
               "(the sea keeps.)");
    return;
  }
  // ManorOpen alone decides whether the door opens; the conditions ShowLockedDoor looks at only
  // choose its words.
  if (!p.ManorOpen) {
    ShowLockedDoor(s);
    return;
  }
  ShowManorWelcome(s);
  // False means a loss or too few tickets; RunGauntlet has already shown the player which.
  if (!RunGauntlet(s)) return;
  const int offer = ChooseOffer(s);
  // The win is kept the moment it is chosen; the rest of the end can be resumed on a later
  // visit (ResumeSeasonEnd).
  FinishSeason(s, offer);
  ShowEnding(s, offer);
  ShowGulls(s);
  ShowDeparture(s);
  AskWhatYouLeave(s);
  // Comes after the final question, so the row takes Legacy and CampFlag as they stand once it is
  // answered. A session with a negative slot gets no row.
  if (s.PlayerSlot >= 0) {
    AddHero(s, common::Trim(p.Name), p.Ending, p.Legacy, p.CampFlag, JournalPercent(p));
  }
  ShowCampEpilogue(s);
  SavePlayer(s);
}

void ResumeSeasonEnd(TSession& s) {
  if (s.PlayerSlot < 0 || !s.player.Finished) return;
  // Keeps the order used in VisitManor, question before row. ResumeHeroRow is called whether or
  // not the question had to be asked again.
  if (!HasStory(s.player, kFinalAnswered)) AskWhatYouLeave(s);
  ResumeHeroRow(s);
}

}  // namespace island
