#include "backlot/closing/closing_night.h"

#include "backlot/closing/closing_scenes.h"
#include "backlot/closing/closing_throws.h"
#include "backlot/closing/endings.h"
#include "backlot/files/hero_file.h"
#include "backlot/files/player_file.h"
#include "backlot/lot/rules.h"
#include "common/date_stamp.h"

namespace backlot {

namespace {

constexpr uint8_t kLastPage = 1u << (kLogPages - 1);

// The win is whole on disk before any screen waits for a key: the ending drawn, the season
// closed, page 5 marked, the record and the hero row written in one locked step. True when
// page 5 is new (its screens still to come).
bool RecordWin(TSession& s) {
  TBacklotPlayer& p = s.player;
  p.Ending = static_cast<uint8_t>(s.random.Between(1, kEndings));
  p.SeasonComplete = 1;
  p.CompletedOn = common::TodayStamp(s.kit.GetClock());
  const bool newPage = (p.LogPages & kLastPage) == 0;
  p.LogPages |= kLastPage;
  SaveBacklotWinner(s);
  return newPage;
}

}  // namespace

void ClosingNight(TSession& s) {
  if (s.player.SeasonComplete != 0) {
    ShowClosedAlready(s);
    return;
  }
  if (TicketsLeft(s) < kClosingTickets) {
    ShowNoClosingTickets(s);
    return;
  }
  SpendTickets(s, kClosingTickets);
  s.player.ClosingTries = AddHeld(s.player.ClosingTries, 1);
  SaveBacklotPlayer(s);

  ShowClosingIntro(s);
  const int roll = ClosingRoll(s);
  const int dart = ClosingDart(s);
  const int chip = ClosingChip(s);
  const int32_t house = DrawHouseTotal(s.config, s.random);
  const bool won = roll + dart + chip > house;  // a tie goes to the house
  const bool newPage = won && RecordWin(s);

  ShowReckoning(s, roll, dart, chip, house);
  if (!won) {
    ShowHouseWins(s);
    return;
  }
  ShowApplause(s);
  ShowPastMidnight(s);
  if (newPage) ShowLastPage(s);
  ShowEndingScene(s, s.player.Ending);
  ShowHeroLine(s);
}

}  // namespace backlot
