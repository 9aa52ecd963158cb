/*
 * Carries a booth visit from the way in to the result screen. PlayBooth admits the caller by free
 * ride or tickets, runs the game it was given and passes the score to BoothResult. That settles
 * the coin, updates the record, saves it, shows the result and then runs the unlocks, in an order
 * the later steps rely on.
 */
#include "backlot/lot/booth_flow.h"

#include "backlot/files/player_file.h"
#include "backlot/lot/coin_flip.h"
#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "backlot/lot/unlocks.h"
#include "common/screen_kit.h"
#include "common/text_format.h"

namespace backlot {

namespace {

using common::WriteCentered;

void ShowFreeRide(TSession& s) {
  s.kit.KitClearScreen();
  WriteCentered(s.kit, 10, 13, "The ticket-taker looks left, looks right... and waves you");
  WriteCentered(s.kit, 11, 13, "through.  \"Charming ones ride free.  Once.\"");
  s.kit.KitDelay(1600);
}

void ShowOutOfTickets(TSession& s) {
  s.kit.KitClearScreen();
  WriteCentered(s.kit, 10, 8, "The ticket-taker shakes her head, kindly.  Out of tickets.");
  WriteCentered(s.kit, 12, 7, "The back lot will deal you a fresh pocket tomorrow.");
  DrawEggShelf(s);
  common::PressAnyKey(s.kit, 15);
}

void ShowResult(TSession& s, int booth, int score, bool win, const std::string& message) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  if (win && score == 0) {
    // Still a win (it counts), but the screen must not cheer over a score of 0.
    PlayTune(s, TuneWin);
    WriteCentered(kit, 8, 12, "A WINNING GAME - and the Barker's coin bit every point of it.");
  } else if (win) {
    PlayTune(s, TuneWin);
    WriteCentered(kit, 8, 10, "A WINNING GAME!");
  } else {
    PlayTune(s, TuneLose);
    WriteCentered(kit, 8, 8, "The house keeps this one.");
  }
  WriteCentered(kit, 10, 15, common::FormatText("SCORE: %d", score));
  // The best and the career points come from the record, which BoothResult has already updated, so
  // they include this game.
  WriteCentered(
      kit, 12, 7,
      common::FormatText("%s  -  career best %d, career points %d", BoothInfo(booth).ResultName,
                         s.player.Best[booth - 1], s.player.CareerPoints));
  if (!message.empty()) WriteCentered(kit, 14, 13, message);
  DrawEggShelf(s);
  common::PressAnyKey(kit, 15);
}

}  // namespace

bool RollFreeRide(TSession& s) {
  if (s.player.Has(kFreeRideUsed) || s.player.Charm == 0) return false;
  // With a CHARM of 5 the roll must come in under 15. A miss leaves the flag clear, so the next
  // visit may roll again.
  if (s.random.Below(100) >= 3 * s.player.Charm) return false;
  s.player.Set(kFreeRideUsed);
  SaveBacklotPlayer(s);  // once a night, also for a caller who drops during the game
  return true;
}

bool AdmitToBooth(TSession& s, int booth) {
  // The free ride is tried before the tickets, so it costs none and can admit a caller whose
  // pocket is empty.
  if (RollFreeRide(s)) {
    ShowFreeRide(s);
    return true;
  }
  if (SpendTickets(s, BoothInfo(booth).Tickets)) return true;
  ShowOutOfTickets(s);
  return false;
}

void PlayBooth(TSession& s, int booth, const BoothGame& game) {
  // Checked before admission, so a bad booth number or an empty game costs no ticket; calling an
  // empty std::function would throw.
  if (booth < 1 || booth > 5 || !game) return;
  if (!AdmitToBooth(s, booth)) return;
  // A game left early still counts, with the score it reached.
  BoothResult(s, booth, game(s));
}

std::string StatGain(TBacklotPlayer& player, int booth) {
  const int32_t wins = player.Wins[booth - 1];
  // Counts the win just added, so call this after Wins goes up. Wins 3, 6 and 9 qualify; the test
  // above 0 is needed because 0 % 3 is also 0. At kMaxStat the caller gets neither point nor
  // message.
  const bool third = wins > 0 && wins % 3 == 0;
  if (booth == 3 && third && player.Luck < kMaxStat) {
    AddStat(player, Stat::Luck, 1);
    return "The pegs are starting to like you.  +1 LUCK.";
  }
  if (booth == 4 && third && player.Charm < kMaxStat) {
    AddStat(player, Stat::Charm, 1);
    return "The back lot adores a splash artist.  +1 CHARM.";
  }
  return {};
}

void BoothResult(TSession& s, int booth, int score) {
  if (booth < 1 || booth > 5) return;
  TBacklotPlayer& p = s.player;
  const int i = booth - 1;
  const bool win = score >= BoothInfo(booth).WinScore;
  // The win is fixed before the coin. A Skee score of 260 beats the 250 needed; if the coin takes
  // it, the visit still adds a win, but 0 points and no new best.
  if (win) score = CoinFlip(s, booth, score);
  p.Plays[i] = AddHeld(p.Plays[i], 1);
  if (win) p.Wins[i] = AddHeld(p.Wins[i], 1);
  if (score > p.Best[i]) p.Best[i] = score;
  p.BoothPoints[i] = AddHeld(p.BoothPoints[i], score);
  p.CareerPoints = AddHeld(p.CareerPoints, score);
  const std::string message = win ? StatGain(p, booth) : std::string();
  // Saved before the result screen waits for a key, so dropping there does not lose the game.
  SaveBacklotPlayer(s);

  ShowResult(s, booth, score, win, message);
  RunUnlocks(s);
}

}  // namespace backlot
