/*
 * Takes a relit booth from the player's step to the finished result. PlayBooth checks the tide,
 * takes the tickets and runs the game, then passes the score to FinishBoothGame. That offers the
 * coin on a win, updates the counts, grants the rewards, saves, shows the result and runs any
 * milestones. The steps share the player record in the session, and their order matters: rewards
 * read the new win count, and the save comes before the screens that wait for a key.
 */
#include "island/booths/booth_flow.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "common/double_or_nothing.h"
#include "common/screen_kit.h"
#include "island/booths/booth_games.h"
#include "island/booths/booth_pieces.h"
#include "island/booths/booth_table.h"
#include "island/booths/milestones.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/tunes.h"
#include "island/shell/calendar.h"

namespace island {
namespace {

using common::WriteCentered;

constexpr int kGrottoBooth = 6;
constexpr int kLampRoomBooth = 5;

// A damaged record may hold anything: totals never wrap past the 32-bit limits.
int32_t AddHeld(int32_t total, int64_t score) {
  // The sum is made in 64 bits and then clamped: 2147483640 plus 100 is held at 2147483647 instead
  // of turning negative.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{total} + score,
                                                  std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Stops at 255, where a byte would otherwise wrap to 0 and lose the count.
void Increment(uint8_t& counter) {
  if (counter < 255) ++counter;
}

// The format must take a string and two longs, in that order. Text beyond 159 characters is cut
// off by snprintf.
std::string Formatted(const char* format, const std::string& a, long b, long c) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, a.c_str(), b, c);
  return buffer;
}

// The daily SALT of the Lamp Room and the grotto, win or lose.
std::string DailySalt(TSession& s, int booth) {
  // The day's mark limits each booth to one grant a day, and its lifetime counter rises with the
  // same grant. The record is changed only in memory here; FinishBoothGame saves it.
  TIslandPlayer& p = s.player;
  if (booth == kLampRoomBooth && !DoneToday(p, kStormSalt)) {
    MarkToday(p, kStormSalt);
    Increment(p.StormShifts);
    return SaltNote(p, "A storm shift at the lamp.");
  }
  if (booth == kGrottoBooth && !DoneToday(p, kGrottoSalt)) {
    MarkToday(p, kGrottoSalt);
    Increment(p.Delves);
    return SaltNote(p, "A delve into the humming cave.");
  }
  return "";
}

void ShowResult(TSession& s, int booth, int score, bool win, int doubloons,
                const std::string& statMessage, const std::string& saltMessage) {
  doorkit::Kit& kit = s.kit;
  const TIslandPlayer& p = s.player;
  const size_t b = static_cast<size_t>(booth - 1);
  kit.KitClearScreen();
  PlayTune(s, win ? TuneWin : TuneLose);
  if (win && score == 0) {
    // Still a win (it counts), but the screen must not cheer over a score of 0.
    WriteCentered(kit, 7, 12, "A WINNING GAME - and the coin took every point back up the beach.");
  } else if (win) {
    WriteCentered(kit, 7, 10, "A WINNING GAME!");
  } else {
    WriteCentered(kit, 7, 8, "The island keeps this one.");
  }
  WriteCentered(kit, 9, 15, "SCORE: " + std::to_string(score));
  WriteCentered(kit, 11, 7,
                Formatted("%s  -  career best %ld, career points %ld",
                          std::string(BoothInfo(booth).Header), p.Best[b], p.CareerPoints));
  if (doubloons > 0) {
    WriteCentered(kit, 13, 6,
                  std::to_string(doubloons) + " doubloons rattle out of the booth.  (purse: " +
                      std::to_string(p.Doubloons) + ")");
  }
  if (!statMessage.empty()) WriteCentered(kit, 15, 13, statMessage);
  if (!saltMessage.empty()) WriteCentered(kit, 16, 11, saltMessage);
  DrawStatusBar(s);
  PressAnyKey(kit, 19);
}

}  // namespace

// The callbacks capture the session by reference, which holds because the offer is used up within
// this call. The flip count and NERVE are passed as the record's own fields, and Counted saves
// that record.
int OfferDoubleOrNothing(TSession& s, int booth, int score) {
  common::TCoinOffer offer;
  offer.Landing = "From nowhere, a coin lands spinning on the sand.  The Barker's.";
  offer.HeadsFormat = "HEADS!  A laugh from up the beach.  %d points!";
  offer.SpinTune = TuneCoin;
  offer.HeadsTune = TuneHeads;
  offer.TailsTune = TuneMiss;
  offer.DrainFirst = true;
  offer.Flips = common::TByteCounter::Saturates;
  offer.Counted = [&s] { SavePlayer(s); };
  offer.Backdrop = [&s, booth] {
    DrawBoothHeader(s, BoothInfo(booth).Header);
    if (booth != kGrottoBooth) DrawBoothLegacyLine(s, booth);
  };
  return common::OfferDoubleOrNothing(s.kit, s.random, s.MusicOn, offer, s.player.CoinFlips,
                                      s.player.Nerve, score);
}

// Expects the win to be counted already: a total of 6 grants a point, 7 does not. The test for 0
// is needed because 0 also divides by 3. At the stat cap there is neither a point nor a message.
std::string GrantWinStat(TSession& s, int booth) {
  TIslandPlayer& p = s.player;
  const int32_t wins = p.Wins[static_cast<size_t>(booth - 1)];
  if (wins <= 0 || wins % 3 != 0) return "";
  if (booth == 2 && p.Luck < kStatCap) {
    RaiseStat(p.Luck, 1);
    return "The pearl is starting to like you.  +1 LUCK.";
  }
  if (booth == 3 && p.Charm < kStatCap) {
    RaiseStat(p.Charm, 1);
    return "The pools adore a good cheer.  +1 CHARM.";
  }
  return "";
}

void FinishBoothGame(TSession& s, int booth, int score) {
  TIslandPlayer& p = s.player;
  const size_t b = static_cast<size_t>(booth - 1);
  // Decided on the game's own score, before the coin. A win that the coin brings down to 0 still
  // counts as a win and still earns its rewards.
  const bool win = score >= BoothInfo(booth).WinAt;
  if (win) score = OfferDoubleOrNothing(s, booth, score);

  p.Plays[b] = AddHeld(p.Plays[b], 1);
  if (win) p.Wins[b] = AddHeld(p.Wins[b], 1);
  // Uses the score after the coin, so doubled points can set a career best.
  if (score > p.Best[b]) p.Best[b] = score;
  p.Points[b] = AddHeld(p.Points[b], score);
  p.CareerPoints = AddHeld(p.CareerPoints, score);

  std::string statMessage;
  int doubloons = 0;
  if (win) {
    statMessage = GrantWinStat(s, booth);
    // Two to four doubloons.
    doubloons = s.random.Below(3) + 2;
    AddDoubloons(p, doubloons);
  }
  const std::string saltMessage = DailySalt(s, booth);
  // Counts, stats, doubloons and SALT go to file together, before the result screen waits for a
  // key, so a caller who leaves there keeps them.
  SavePlayer(s);
  ShowResult(s, booth, score, win, doubloons, statMessage, saltMessage);
  RunMilestones(s);
}

void PlayBooth(TSession& s, int booth) {
  doorkit::Kit& kit = s.kit;
  const TBoothInfo& info = BoothInfo(booth);
  // Tested before the tickets are spent, so a closed grotto costs nothing. Tour mode skips the
  // tide.
  if (booth == kGrottoBooth && CurrentTide(s) != kLowTide && !s.TourMode) {
    kit.KitClearScreen();
    WriteCentered(kit, 8, 11, "The grotto mouth is under water.  Come back at LOW tide.");
    kit.KitDelay(1800);
    return;
  }
  if (!SpendTickets(s, info.Tickets)) {
    kit.KitClearScreen();
    WriteCentered(kit, 8, 12,
                  Formatted("%s costs %ld tickets.  You have %ld.", std::string(info.Message),
                            info.Tickets, TicketsLeft(s)));
    WriteCentered(kit, 10, 7, "Tickets refresh tomorrow.  The tide will be different too.");
    kit.KitDelay(2200);
    return;
  }
  // A game set on the session takes the place of the booth's own. Without one, booth must be 1 to
  // 6, since BoothGameOf gives nullptr for other numbers.
  FinishBoothGame(s, booth, s.BoothGame ? s.BoothGame(s, booth) : BoothGameOf(booth)(s));
}

}  // namespace island
