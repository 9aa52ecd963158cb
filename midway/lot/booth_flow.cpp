/*
 * Takes a booth visit from tickets to unlocks. PlayBooth spends the tickets, reseeds, runs the
 * game and hands its score to RecordBoothResult, which updates and saves the player, shows the
 * result and then calls CheckUnlocks until nothing more opens. The shared state is s.player: the
 * unlock conditions read the totals that were just updated, so the statistics must come first.
 * Booth numbers run from 1 while the arrays run from 0, hence the booth - 1 indexes.
 */
#include "midway/lot/booth_flow.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/player_rules.h"
#include "common/screen_kit.h"
#include "midway/files/player_file.h"
#include "midway/lot/booths.h"
#include "midway/lot/player_rules.h"
#include "midway/lot/random_seed.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"

namespace midway {
namespace {

using common::AddHeld;
using common::Glyph;
using common::WriteCentered;

// Also appears when some tickets are left but too few, such as one left for a two-ticket booth.
void ShowOutOfTickets(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 10, 12, "BARKER: \"Out of tickets, friend!\"");
  WriteCentered(kit, 12, 7,
                "Come back tomorrow - " + std::to_string(s.config.TicketsPerDay) +
                    " fresh tickets every day.");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 14);
}

void ShowResult(TSession& s, int booth, int score, bool win) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::DrawBox(kit, 20, 7, 60, 15, 3, true);
  WriteCentered(kit, 9, 15, kBoothTable[booth - 1].Header);
  WriteCentered(kit, 11, 14, "SCORE: " + std::to_string(score));
  if (win) {
    WriteCentered(kit, 13, 10, "* A WINNING GAME! *");
    PlayTune(s, TuneWin);
  } else {
    WriteCentered(kit, 13, 8, "Better luck next time, friend.");
    PlayTune(s, TuneLose);
  }
  DrawEggShelf(s);
  common::PressAnyKey(kit, 17);
}

// Booth 1's flag counts too, and CheckUnlocks never sets it, so the player's record must already
// have it set.
bool AllBoothsOpen(const TMidwayPlayer& p) {
  return std::all_of(p.BoothOpen.begin(), p.BoothOpen.end(), [](uint8_t b) { return b != 0; });
}

}  // namespace

BoothGame BoothGameOf(int booth) {
  switch (booth) {
    case 1:
      return RingToss;
    case 2:
      return DuckShoot;
    case 3:
      return BalloonDarts;
    case 4:
      return HighStriker;
    case 5:
      return WhackAMole;
    case 6:
      return FunHouseMaze;
    default:
      // Becomes an empty function, which PlayBooth turns away before any ticket is spent.
      return nullptr;
  }
}

// Each condition looks at its own totals, not at whether earlier booths are open, so enough points
// can open booth 4 while booth 3 is still closed.
bool BoothConditionMet(const TSession& s, int booth) {
  const TMidwayPlayer& p = s.player;
  const TConfig& c = s.config;
  switch (booth) {
    case 1:
      return true;
    case 2:
      return p.Wins[0] >= 1;
    case 3:
      return p.Plays[0] >= c.G3Plays && p.Plays[1] >= c.G3Plays;
    case 4:
      return p.CareerPoints >= c.G4Points;
    case 5:
      return CareerWins(p) >= c.G5Wins && p.RangBell != 0;
    case 6:
      return p.CareerPoints >= c.G6Points && CareerWins(p) >= c.G6Wins;
    default:
      return false;
  }
}

void PlayBooth(TSession& s, int booth) { PlayBooth(s, booth, BoothGameOf(booth)); }

void PlayBooth(TSession& s, int booth, const BoothGame& game) {
  if (booth < 1 || booth > kBooths || !game) return;
  // SpendTickets saves at once, so a game that is broken off does not give its tickets back.
  if (!SpendTickets(s, kBoothTable[booth - 1].Tickets)) {
    ShowOutOfTickets(s);
    return;
  }
  ReseedRandom(s);
  // A game left early still counts as played with the score it reached.
  const int score = game(s);
  RecordBoothResult(s, booth, score);
}

void RecordBoothResult(TSession& s, int booth, int score) {
  if (booth < 1 || booth > kBooths) return;
  TMidwayPlayer& p = s.player;
  const int i = booth - 1;
  // Reaching the mark is enough: 60 wins Ring Toss, 59 does not.
  const bool win = score >= kBoothTable[i].WinScore;
  p.Plays[i] = AddHeld(p.Plays[i], 1);
  if (win) p.Wins[i] = AddHeld(p.Wins[i], 1);
  if (score > p.Best[i]) p.Best[i] = score;
  p.BoothPoints[i] = AddHeld(p.BoothPoints[i], score);
  p.CareerPoints = AddHeld(p.CareerPoints, score);
  // Saved before the result screen, which waits for a key.
  SavePlayer(s);

  ShowResult(s, booth, score, win);

  // One game may open several booths in a row, each announced on its own. Each opening is
  // saved before its screen waits for a key, so a dropped caller keeps it.
  for (TUnlock opened = CheckUnlocks(s); opened.Any(); opened = CheckUnlocks(s)) {
    SavePlayer(s);
    if (opened.Booth != 0) ShowNewBooth(s, opened.Booth);
    if (opened.FinalNight) ShowFinalNightOpen(s);
  }
}

// Sets one flag per call and reports it, so the loop in RecordBoothResult can announce each
// opening. Only flags that are still 0 qualify, so no opening is reported twice and the loop comes
// to an end.
TUnlock CheckUnlocks(TSession& s) {
  TMidwayPlayer& p = s.player;
  TUnlock result;
  for (int booth = 2; booth <= kBooths; ++booth) {
    if (p.BoothOpen[booth - 1] == 0 && BoothConditionMet(s, booth)) {
      p.BoothOpen[booth - 1] = 1;
      result.Booth = booth;
      return result;
    }
  }
  // Reached only when no booth opened in this call, so after the last booth Final Night waits for
  // the next call.
  if (AllBoothsOpen(p) && p.FinalUnlocked == 0 && p.MazeExits >= s.config.FinalMazes) {
    p.FinalUnlocked = 1;
    result.FinalNight = true;
  }
  return result;
}

void ShowNewBooth(TSession& s, int booth) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::DrawBox(kit, 14, 7, 66, 15, 14, true);
  WriteCentered(
      kit, 9, 15,
      Glyph(15) + " " + Glyph(15) + "  ACHIEVEMENT UNLOCKED!  " + Glyph(15) + " " + Glyph(15));
  WriteCentered(kit, 11, 11, "The crowd parts... a new booth lights up:");
  WriteCentered(kit, 13, 12, std::string(">> ") + kBoothTable[booth - 1].Header + " <<");
  PlayTune(s, TuneFanfare);
  DrawEggShelf(s);
  common::PressAnyKey(kit, 17);
}

void ShowFinalNightOpen(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::DrawBox(kit, 10, 6, 70, 16, 12, true);
  WriteCentered(kit, 8, 12, "The midway lights flicker... and go dark.");
  WriteCentered(kit, 10, 15, "One tent at the end of the fairground begins to glow.");
  WriteCentered(kit, 12, 14, "* * *  F I N A L   N I G H T   I S   O P E N  * * *");
  WriteCentered(kit, 14, 7, "The Barker is waiting for you.  [F] from the midway menu.");
  PlayTune(s, TuneFanfare);
  DrawEggShelf(s);
  common::PressAnyKey(kit, 18);
}

}  // namespace midway
