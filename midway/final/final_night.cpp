/*
 * Runs the season finale: it checks that the season is still open, takes the tickets, plays three
 * rounds and compares their sum with a random Barker total. The outcome is settled, and a win
 * saved, before the reckoning is shown; the screens after that only report it. Everything passes
 * through the session, whose player record carries the attempt count and the ending from step to
 * step.
 */
#include "midway/final/final_night.h"

#include <string>

#include "common/date_stamp.h"
#include "common/name_text.h"
#include "common/player_rules.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "midway/files/hero_file.h"
#include "midway/files/player_file.h"
#include "midway/final/endings.h"
#include "midway/lot/random_seed.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"
#include "midway/shell/shell.h"

namespace midway {

namespace {

void ShowCompleted(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::DrawBox(kit, 14, 8, 66, 14, 10, true);
  common::WriteCentered(kit, 10, 15, "SEASON ONE: COMPLETE");
  common::WriteCentered(kit, 12, 13, std::string("Your ending: ") + EndingName(s.player.Ending));
  DrawEggShelf(s);
  common::PressAnyKey(kit, 16);
}

void ShowNoTickets(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  // The price is plain text here, so it has to be changed together with kFinalNightTickets.
  common::WriteCentered(kit, 10, 12, "BARKER: \"Final Night costs 3 tickets, hero.\"");
  common::WriteCentered(kit, 12, 7, "Come back tomorrow with a full pocket.");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 14);
}

void ShowIntro(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::DrawBox(kit, 8, 5, 72, 17, 12, true);
  common::WriteCentered(kit, 7, 15, "F I N A L   N I G H T");
  common::WriteCentered(kit, 9, 7, "The crowds have gone home and the rides stand still.");
  common::WriteCentered(kit, 10, 7, "Only the Barker remains, alone at the ring toss counter.");
  common::WriteCentered(kit, 12, 14, "\"Three rounds, hero: one ring, three ducks, one swing.\"");
  common::WriteCentered(kit, 14, 7, "\"Beat my total across all three and the season is yours.\"");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 19);
}

void ShowReckoning(TSession& s, int total, int barker) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::DrawBox(kit, 16, 7, 64, 16, 14, true);
  common::WriteCentered(kit, 9, 15, "THE RECKONING");
  const std::string yours = "YOUR TOTAL ........ " + std::to_string(total);
  // Centred with the number included, so the start column shifts with the number of digits. The
  // Barker's line is placed from this column rather than centred by itself.
  const int column = common::CenteredColumn(yours);
  common::WriteAt(kit, column, 11, 11, yours);
  kit.KitDelay(1000);
  // Under the caller's line: the Barker's dots (four, then three more) end where the caller's
  // end, so the two totals stand in one column and the dots run without a gap.
  const std::string barkers = "BARKER'S TOTAL ....";
  const int dotsEnd = column + static_cast<int>(yours.find_last_of('.'));
  // Both texts are 19 characters up to their last dot. If the caller's line starts at column 28,
  // its dots end at 46 and this text starts at 25 and ends at 43. The loop then adds dots at 44,
  // 45 and 46, and both numbers begin at column 48.
  common::WriteAt(kit, dotsEnd - static_cast<int>(barkers.size()) - 2, 13, 12, barkers);
  for (int dot = 0; dot < 3; ++dot) {
    // Written without a position: each dot, and then the total, continues where the last write
    // ended. Any other output in between would break the line.
    kit.KitWrite(".");
    kit.KitDelay(600);
  }
  kit.KitWrite(" " + std::to_string(barker));
  kit.KitDelay(1200);
  DrawEggShelf(s);
  common::PressAnyKey(kit, 18);
}

// The win is written before any screen waits for a key, so a caller who drops at the
// reckoning keeps the victory they were about to see; record and hero row in one locked step.
void RecordWin(TSession& s) {
  // All three fields must be set before SaveWinner, which writes the record as it stands. The
  // ending is drawn once and stored, so the victory screens now and the completed screen on later
  // visits show the same one.
  s.player.SeasonComplete = 1;
  s.player.Ending = static_cast<uint8_t>(s.random.Between(1, kEndings));
  s.player.CompletedOn = common::TodayStamp(s.kit.GetClock());
  SaveWinner(s);
}

// The victory box spans columns 10-70: a line inside keeps a blank from either side.
constexpr int kWinBoxInside = 70 - 10 - 3;

// Shows three screens in turn: the victory box, the ending itself and the closing words. It reads
// the ending from the player record, so RecordWin must have run first.
void ShowVictory(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const std::string name = common::Trim(s.player.Name);
  kit.KitClearScreen();
  common::DrawBox(kit, 10, 8, 70, 14, 10, true);
  common::WriteCentered(kit, 10, 15, "YOU BEAT THE BARKER!");
  common::WriteCenteredWithName(kit, 12, 14, "Hero ", name, " completed SEASON ONE!",
                                kWinBoxInside);
  DrawEggShelf(s);
  common::PressAnyKey(kit, 16);

  ShowEnding(s, s.player.Ending);

  kit.KitClearScreen();
  // No box is drawn on this screen, so the inside width used for the first name line is not
  // passed.
  common::WriteCenteredWithName(kit, 9, 15, "Hero ", name, " completed the game with");
  common::WriteCentered(kit, 11, 13, EndingName(s.player.Ending));
  common::WriteCentered(kit, 14, 7, "Your name now shines on the JAMBOREE HEROES list forever.");
  common::WriteCentered(kit, 15, 7,
                        "The booths stay open for high scores - and any secrets you missed.");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 18);
}

// Saves nothing, as the attempt was already stored before the first round.
void ShowDefeat(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::DrawBox(kit, 12, 8, 68, 14, 8, true);
  common::WriteCentered(kit, 10, 15, "THE BARKER WINS... TONIGHT.");
  common::WriteCentered(kit, 12, 7, "\"Close one, hero! Rest up and try me again tomorrow.\"");
  PlayTune(s, TuneLose);
  DrawEggShelf(s);
  common::PressAnyKey(kit, 16);
}

}  // namespace

int BarkerTotal(const TConfig& config, common::Random& random) {
  return random.Between(config.BarkerMin, config.BarkerMax);
}

void FinalNight(TSession& s) {
  // Checked before the tickets, so looking at a finished season costs nothing.
  if (s.player.SeasonComplete) {
    ShowCompleted(s);
    return;
  }
  if (!SpendTickets(s, kFinalNightTickets)) {
    ShowNoTickets(s);
    return;
  }
  ReseedRandom(s);
  s.player.FinalAttempts = common::AddHeld(s.player.FinalAttempts, 1);
  // Saved before play starts, so a caller who hangs up during the rounds has still used the
  // attempt.
  SavePlayer(s);

  ShowIntro(s);
  // Each round is its own statement to fix the order of play; C++ would be free to call them in
  // any order inside one sum.
  const int ring = FinalRoundRing(s);
  const int ducks = FinalRoundDucks(s);
  const int swing = FinalRoundSwing(s);
  const int total = ring + ducks + swing;
  // The total is drawn without regard to the caller's score, which can reach 50 + 90 + 100 = 240.
  const int barker = BarkerTotal(s.config, s.random);
  // With 150 against 150 this is false, and 151 is needed to win.
  const bool won = total > barker;  // a tie goes to the Barker
  if (won) RecordWin(s);

  ShowReckoning(s, total, barker);
  if (won) {
    ShowVictory(s);
  } else {
    ShowDefeat(s);
  }
}

}  // namespace midway
